// The glossy paint of the airdrop's ship and chest. A light rim sets it off from the board.
#pragma lit

uniform float _Glow = 0.0;
uniform float _Polish = 0.7;

void Paint(inout Surface s) {
    float rim = 1.0 - clamp(dot(s.normal, s.view), 0.0, 1.0);
    s.smoothness = _Polish;
    s.emission += s.color * (_Glow + 0.08 + 0.3 * rim * rim);
}
