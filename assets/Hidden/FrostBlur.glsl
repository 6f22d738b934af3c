// A Gaussian blur of nine texels along _Dir. Reading between texels weighs two of them at once.
uniform vec2 _Dir = vec2(1.0, 0.0);

vec3 BothSides(vec2 uv, float texels) {
    vec2 offset = _Dir * MainTexel * texels;
    return Picture(MainTexture, uv + offset).rgb + Picture(MainTexture, uv - offset).rgb;
}

void Paint(inout Surface s) {
    s.color = s.color * 0.227027 + BothSides(s.uv, 1.384615) * 0.316216 + BothSides(s.uv, 3.230769) * 0.070270;
}
