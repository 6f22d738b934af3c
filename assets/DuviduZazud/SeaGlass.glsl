// Frosted glass over the sea: the grain makes it milkier here and clearer there.
#pragma blend alpha

uniform sampler2D _GrainTex;
uniform float _Grain = 0.22;

void Paint(inout Surface s) {
    float frost = texture(_GrainTex, s.uv).r * 2.0 - 1.0;
    s.alpha *= 1.0 + frost * _Grain;
}
