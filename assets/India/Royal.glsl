// The glazed enamel of the India board and its elephants.
#pragma lit

// Half the width of a tile, which gets an inlaid border; 0 for anything else.
uniform float _Half = 0.0;
// 1 for the floor of a dock, which darkens towards its wall.
uniform float _Well = 0.0;

void Paint(inout Surface s) {
    float top = step(0.9, s.localNormal.y) * step(0.001, _Half);
    vec2 corner = abs(s.localPosition.xz) - (_Half - 0.11);
    float inside = 0.11 - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float border = 1.0 - smoothstep(0.035, 0.085, inside);
    s.color *= 1.0 - top * border * vec3(0.14, 0.26, 0.4);

    s.color *= 1.0 - _Well * 0.6 * smoothstep(0.22, 0.54, length(s.localPosition.xz));

    // Warm lamplight keeps gold golden under the blue night, and on the edges it keeps the shapes apart.
    float edge = 1.0 - max(dot(s.normal, s.view), 0.0);
    s.emission += s.color * (vec3(0.1, 0.035, 0.01) + 0.22 * edge * edge * edge);
}
