// Green baize under a hanging lamp.
#pragma lit

float Grain(vec2 cell) {
    return fract(sin(dot(floor(cell), vec2(12.9898, 78.233))) * 43758.5453);
}

void Paint(inout Surface s) {
    float pool = 1.0 - smoothstep(0.04, 0.27, length((s.position.xz - vec2(0.0, -0.04)) * vec2(0.8, 1.1)));
    s.color = mix(vec3(0.003, 0.02, 0.03), vec3(0.012, 0.2, 0.15), pool) * (0.93 + 0.14 * Grain(s.position.xz * 5000.0));
    s.smoothness = 0.0;
}
