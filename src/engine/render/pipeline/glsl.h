#pragma once

#include <string_view>

/// Shader text that several passes share.
namespace ludo::Glsl {

/// A vertex shader that covers the viewport at the far plane, with `vUv` running 0..1.
inline constexpr std::string_view FullScreen = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

inline constexpr std::string_view Colors = R"(
vec3 ToLinear(vec3 srgb) {
    return mix(srgb / 12.92, pow((max(srgb, 0.0) + 0.055) / 1.055, vec3(2.4)), step(0.04045, srgb));
}

vec3 ToSrgb(vec3 light) {
    return mix(light * 12.92, 1.055 * pow(max(light, 1e-6), vec3(1.0 / 2.4)) - 0.055, step(0.0031308, light));
}

// Leaning towards the larger mipmap keeps pictures crisp down to half their size.
vec4 Premultiplied(sampler2D picture, vec2 uv) {
    return texture(picture, uv, -0.5);
}

vec4 Decode(vec4 premultiplied) {
    return vec4(ToLinear(premultiplied.rgb / max(premultiplied.a, 1e-4)), premultiplied.a);
}

vec4 Picture(sampler2D picture, vec2 uv) {
    return Decode(Premultiplied(picture, uv));
}
)";

}  // namespace ludo::Glsl
