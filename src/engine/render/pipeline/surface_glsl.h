/*
 * Holds the GLSL text of three stages: a vertex and a fragment stage for meshes, and a fragment
 * stage that filters a picture. The vertex stage takes each instance's rows into the world and
 * hands its colours, finish and lamp indices on. Both fragment stages fill a Surface, let Paint
 * change it and then write oColor; with LIT, Lighting runs after Paint, so it shades with the
 * normal, colour and smoothness that Paint left. The pieces depend on their order: the defines
 * come first, PaintPrelude must precede Paint, which takes a Surface, and SceneBlock must precede
 * the stages that read uScene.
 */
#pragma once

#include <string_view>

/// The shaders that draw materials. SurfacePrograms puts them together round a named shader's Paint function.
namespace ludo::Glsl {

/// Matches SceneBlock.
inline constexpr std::string_view SceneBlock = R"(
layout(std140) uniform SceneBlock {
    mat4 viewProjection;
    mat4 toShadow;
    vec4 eye;
    vec4 sunDirection, sunColor, fillDirection, fillColor;
    vec4 ambient[3], mirrored[3];
    vec4 shadow;
    vec4 probeCenter, probeExtents;
    vec4 pointPlaces[MAX_POINT_LIGHTS], pointColors[MAX_POINT_LIGHTS];
} uScene;
)";

/// Matches the attributes of GeometryStream.
inline constexpr std::string_view MeshInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iFinish;
layout(location = 10) in vec4 iLights;

vec3 WorldPosition() {
    return vec4(aPosition, 1.0) * mat3x4(iRow0, iRow1, iRow2);
}
)";

// The cross products are the cofactors of the instance's matrix, which keep normals upright under
// uneven scale: stretching x by 2 turns (1, 1, 0) into (1, 2, 0) before it is normalised.
// Cofactors of a mirroring matrix point normals inward, which a negative iFinish.w undoes. The
// floor under the square root keeps a zero normal at zero instead of making it invalid. The lift
// is the sine of the angle to the sun times shadow.x, so a facing of 0.6 gives 0.8 of it; its sign
// moves the looked-up point towards the sun on either side of a surface.
inline constexpr std::string_view SurfaceVertex = R"(
out vec3 vPosition, vNormal, vLocalPosition, vLocalNormal, vShadow;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vEmission, vFinish, vLights;
uniform vec2 uTiling;

void main() {
    vPosition = WorldPosition();
    mat3 cofactors = mat3(cross(iRow1.xyz, iRow2.xyz), cross(iRow2.xyz, iRow0.xyz), cross(iRow0.xyz, iRow1.xyz));
    vec3 normal = aNormal * cofactors * iFinish.w;
    vNormal = normal * inversesqrt(max(dot(normal, normal), 1e-30));
    vLocalPosition = aPosition;
    vLocalNormal = aNormal;
    vUv = aUv * uTiling;
    vColor = aColor * iColor;
    vEmission = iEmission;
    vFinish = iFinish;
    vLights = iLights;

    // The more a surface slants from the sun, the further the shadow filter reaches into it.
    float facing = dot(vNormal, uScene.sunDirection.xyz);
    float lift = sign(facing) * sqrt(max(1.0 - facing * facing, 0.0)) * uScene.shadow.x;
    vShadow = (uScene.toShadow * vec4(vPosition + vNormal * lift + uScene.sunDirection.xyz * uScene.shadow.y, 1.0)).xyz;

    gl_Position = uScene.viewProjection * vec4(vPosition, 1.0);
}
)";

/// What a named shader can see; see Shader.
inline constexpr std::string_view PaintPrelude = R"(
struct Surface {
    vec3 color;
    float alpha;
    vec3 emission;
    float metallic, smoothness;
    vec3 normal, position, view, localPosition, localNormal;
    vec2 uv;
};

uniform float Time;
uniform sampler2D MainTexture;
uniform vec2 MainTexel;
out vec4 oColor;
)";

/// It has no branches, and as few texture reads as it can: a software rasteriser pays for all of them in every pixel.
inline constexpr std::string_view SurfaceFragment = R"(
in vec3 vPosition, vNormal, vLocalPosition, vLocalNormal, vShadow;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vEmission, vFinish, vLights;
uniform sampler2DShadow uShadowMap;
uniform samplerCube uProbe;
uniform vec2 uBlend;
uniform float uBackSide;

// How much of the sun is taken away.
float Shadow() {
    float lit = 0.0;
    for (int i = 0; i < SHADOW_TAPS; ++i) {
#if SHADOW_TAPS == 4
        vec2 offset = vec2[](vec2(0.85, 0.5), vec2(-0.5, 0.85), vec2(-0.85, -0.5), vec2(0.5, -0.85))[i] * 0.6;
#else
        float turn = float(i) * 2.39996;
        vec2 offset = vec2(cos(turn), sin(turn)) * sqrt((float(i) + 0.5) / float(SHADOW_TAPS));
#endif
        lit += texture(uShadowMap, vShadow + vec3(offset * uScene.shadow.z, 0.0));
    }
    return (1.0 - lit / float(SHADOW_TAPS)) * uScene.shadow.w * vEmission.w;
}

// A microfacet highlight, with its shadowing and Fresnel terms folded into one.
float Highlight(Surface s, vec3 toLight, float roughness) {
    vec3 halfway = toLight + s.view;
    halfway *= inversesqrt(max(dot(halfway, halfway), 1e-6));
    float facing = max(dot(s.normal, halfway), 0.0);
    float grazing = dot(toLight, halfway);
    float squared = roughness * roughness;
    float spread = facing * facing * (squared - 1.0) + 1.00001;
    return squared / (spread * spread * max(grazing * grazing, 0.1) * (4.0 * roughness + 2.0));
}

vec3 PointLights(Surface s) {
    vec3 light = vec3(0.0);
    vec4 waiting = vLights;
    do {
        int index = int(waiting.x);
        vec4 place = uScene.pointPlaces[index];
        vec3 toLight = place.xyz - s.position;
        float squared = max(dot(toLight, toLight), 1e-8);
        float fade = clamp(1.0 - squared * squared * place.w, 0.0, 1.0);
        float facing = max(dot(s.normal, toLight), 0.0) * inversesqrt(squared);
        light += uScene.pointColors[index].rgb * (facing * fade * fade / (squared + LAMP_SOFTENING));
        waiting = vec4(waiting.yzw, 0.0);
    } while (waiting.x > 0.0);
    return light;
}

vec3 Gradient(vec3 above, vec3 level, vec3 below, float height) {
    return level + (above - level) * max(height, 0.0) + (below - level) * max(-height, 0.0);
}

vec3 Surroundings(Surface s) {
    vec3 ray = reflect(-s.view, s.normal);
    float sharpness = s.smoothness * s.smoothness;
    float height = clamp(ray.y * (1.0 + 3.0 * sharpness), -1.0, 1.0);
    vec3 light = Gradient(uScene.mirrored[0].rgb, uScene.mirrored[1].rgb, uScene.mirrored[2].rgb, height);

    // The bright air round the sun gives metal a warm sheen where it would otherwise mirror only a dim sky.
    float sunward = dot(ray, uScene.sunDirection.xyz) * 0.5 + 0.5;
    light += uScene.sunColor.rgb * (sunward * sunward * (0.1 + 0.8 * s.metallic));
#ifdef REFLECTIVE
    vec3 inside = s.position - uScene.probeCenter.xyz;
    vec3 walls = (uScene.probeExtents.xyz - inside * sign(ray)) / max(abs(ray), 1e-4);
    vec3 hit = inside + ray * max(min(walls.x, min(walls.y, walls.z)), 0.01);
    vec3 seen = textureLod(uProbe, hit, uScene.probeExtents.w * (1.0 - sharpness)).rgb;
    light = mix(light, light * 0.6 + seen * uScene.probeCenter.w, vFinish.z);
#endif
    return light;
}

vec3 Lighting(Surface s) {
    float roughness = max((1.0 - s.smoothness) * (1.0 - s.smoothness), 0.02);
    vec3 diffuse = s.color * (0.96 * (1.0 - s.metallic));
    vec3 specular = mix(vec3(0.04), s.color, s.metallic);

    float sunward = max(dot(s.normal, uScene.sunDirection.xyz), 0.0), shadow = Shadow();
    vec3 sun = uScene.sunColor.rgb * (sunward * (1.0 - shadow));
    vec3 fill = uScene.fillColor.rgb * max(dot(s.normal, uScene.fillDirection.xyz), 0.0);
    vec3 ambient = Gradient(uScene.ambient[0].rgb, uScene.ambient[1].rgb, uScene.ambient[2].rgb, s.normal.y);
    vec3 lamps = PointLights(s);
    vec3 highlights = sun * Highlight(s, uScene.sunDirection.xyz, roughness) +
                      fill * Highlight(s, uScene.fillDirection.xyz, roughness);

    float edge = 1.0 - clamp(dot(s.normal, s.view), 0.0, 1.0);
    edge *= edge;
    vec3 mirror = mix(specular, vec3(min(s.smoothness + s.metallic, 1.0)), edge * edge);

    // What hides the sun hides some of the sky too; without this, a bright ambient washes shadows out.
    float open = 1.0 - shadow * sunward;
    return diffuse * (sun + lamps) + specular * (highlights + lamps) +
           (diffuse * (fill + ambient) + mirror * Surroundings(s)) * open;
}

void main() {
    Surface s;
    vec4 base = max(vColor, 0.0);
#ifdef TEXTURED
    base *= Picture(MainTexture, vUv);
#endif
    s.color = base.rgb;
    s.alpha = base.a;
    s.emission = vEmission.rgb;
    s.metallic = vFinish.x;
    s.smoothness = vFinish.y;
    s.normal = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-12)) * (gl_FrontFacing ? -uBackSide : uBackSide);
    s.position = vPosition;
    s.view = normalize(uScene.eye.xyz - vPosition * uScene.eye.w);
    s.localPosition = vLocalPosition;
    s.localNormal = vLocalNormal;
    s.uv = vUv;
    Paint(s);
#ifdef LIT
    s.color = Lighting(s);
#endif
    // Written so that an invalid value becomes black, and cannot spread through the bloom.
    vec3 light = s.color + s.emission;
    light = mix(vec3(0.0), min(light, 32.0), greaterThan(light, vec3(0.0)));
    float alpha = clamp(s.alpha, 0.0, 1.0);
    oColor = vec4(light * mix(1.0, alpha, uBlend.x), alpha * uBlend.y);
}
)";

/// Runs a named shader over a picture instead of a mesh.
inline constexpr std::string_view FilterFragment = R"(
in vec2 vUv;
uniform vec4 uColor;

void main() {
    vec4 base = uColor * Picture(MainTexture, vUv);
    vec3 place = vec3(vUv - 0.5, 0.0), front = vec3(0.0, 0.0, -1.0);
    Surface s = Surface(base.rgb, base.a, vec3(0.0), 0.0, 0.0, front, place, front, place, front, vUv);
    Paint(s);
    oColor = vec4(ToSrgb(s.color + s.emission) * s.alpha, s.alpha);
}
)";

}  // namespace ludo::Glsl
