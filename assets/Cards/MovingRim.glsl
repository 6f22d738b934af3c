// A comet of light that runs round a card's rim; uv.x is the share of the way round.
#pragma double_sided

uniform float _Lap = 0.0;

void Paint(inout Surface s) {
    float behind = fract(_Lap - s.uv.x);
    float comet = exp(-9.0 * behind) * smoothstep(0.0, 0.012, behind);
    s.color = mix(vec3(0.5, 0.26, 0.03), vec3(7.0, 4.6, 1.6), comet);
}
