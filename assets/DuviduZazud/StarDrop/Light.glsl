// A stroke of light: brightest along its middle, and soft at its sides. uv.y runs across it.
#pragma blend alpha
#pragma double_sided

void Paint(inout Surface s) {
    float middle = 1.0 - abs(2.0 * s.uv.y - 1.0);
    s.color *= 1.0 + 0.7 * middle;
    s.alpha *= smoothstep(0.0, 0.55, middle);
}
