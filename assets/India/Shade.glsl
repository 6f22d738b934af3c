// The soft shadow where an elephant touches the board.
#pragma blend alpha

void Paint(inout Surface s) {
    float nearness = 1.0 - smoothstep(0.12, 0.5, length(s.uv - 0.5));
    s.color = vec3(0.012, 0.006, 0.02);
    s.alpha = 0.5 * nearness;
}
