// A stroke of light: brightest along its middle, and soft at its sides. uv.x runs along it and uv.y across it.
#pragma blend alpha
#pragma double_sided

// The share of its length, at the far end, over which it fades away.
uniform float _Fade = 0.0;

void Paint(inout Surface s) {
    float middle = 1.0 - abs(2.0 * s.uv.y - 1.0);
    s.color *= 1.0 + 0.7 * middle;
    s.alpha *= smoothstep(0.0, 0.55, middle) * smoothstep(-0.001, _Fade, 1.0 - s.uv.x);
}
