#include "engine/render/pipeline/post_pass.h"

#include "engine/render/color_space.h"
#include "engine/render/pipeline/glsl.h"

namespace ludo {
namespace {

/// Highlights roll off from here, in linear light; all that is darker is shown exactly.
constexpr float Shoulder = 0.8f;
constexpr float NoShoulder = 1e4f;

constexpr std::string_view FourTaps = R"(
in vec2 vUv;
uniform mediump sampler2D uSource;
uniform vec2 uStep;
out vec4 oColor;

vec3 Tap(float x, float y) {
    return texture(uSource, vUv + uStep * vec2(x, y)).rgb;
}
)";

constexpr std::string_view Shrink = R"(
uniform float uThreshold;

// Cut tap by tap, so that a small lamp is not lost in the average; capped, so that a glint does not flicker.
vec3 Bright(vec3 light) {
    float peak = max(light.r, max(light.g, light.b));
    float knee = uThreshold * 0.2 + 1e-5;
    float eased = clamp(peak - uThreshold + knee, 0.0, 2.0 * knee);
    float excess = max(peak - uThreshold, eased * eased / (4.0 * knee));
    return light * (min(excess, 6.0) / max(peak, 1e-4));
}

void main() {
    oColor = vec4((Bright(Tap(-1.0, -1.0)) + Bright(Tap(-1.0, 1.0)) + Bright(Tap(1.0, 1.0)) + Bright(Tap(1.0, -1.0))) / 4.0, 1.0);
}
)";

constexpr std::string_view Grow = R"(
uniform float uScatter;

void main() {
    oColor = vec4((Tap(-1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0) + Tap(1.0, -1.0)) / 4.0, 1.0) * uScatter;
}
)";

constexpr std::string_view Final = R"(
in vec2 vUv;
uniform mediump sampler2D uScene, uBloom;
uniform vec2 uOrigin;
uniform vec3 uBloomColor;
uniform float uShoulder;
out vec4 oColor;

// All channels are scaled alike, so a bright red stays red; only what is far too bright turns white.
vec3 RollOff(vec3 light) {
    float peak = max(max(light.r, light.g), max(light.b, 1e-4));
    float room = max(1.0 - uShoulder, 1e-4);
    float excess = max(peak - uShoulder, 0.0);
    float lost = excess * excess / (excess + room);
    return mix(light * (1.0 - lost / peak), vec3(peak - lost), 1.0 - 1.0 / (1.0 + 0.1 * lost));
}

void main() {
    vec3 light = texelFetch(uScene, ivec2(gl_FragCoord.xy - uOrigin), 0).rgb + texture(uBloom, vUv).rgb * uBloomColor;
    // Noise of less than one step hides the bands in dark gradients and leaves exact colours alone.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    oColor = vec4(ToSrgb(RollOff(light)) + noise * (0.75 / 255.0), 1.0);
}
)";

void DrawStep(const Program& program, const PassTarget& from, const PassTarget& to, float texels) {
    from.Bind(0);
    to.DrawOn();
    program.Set("uStep", texels / Vec2{from.Size()});
    Device::DrawFullScreen();
}

}  // namespace

PostPass::PostPass()
    : shrink("bloom down", Glsl::FullScreen, std::string{FourTaps}.append(Shrink)),
      grow("bloom up", Glsl::FullScreen, std::string{FourTaps}.append(Grow)),
      finish("tone", Glsl::FullScreen, std::string{Glsl::Colors}.append(Final)) {}

void PostPass::SpreadBloom(const SceneBuffer& buffer, const Bloom& bloom) const {
    const std::vector<PassTarget>& levels = buffer.BloomLevels();
    Device::Apply({});
    shrink.Use();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        shrink.Set("uThreshold", i == 0 ? std::max(bloom.threshold, 0.f) : 0.f);
        DrawStep(shrink, i == 0 ? buffer.Picture() : levels[i - 1], levels[i], 1);
    }

    Device::Apply({.blend = true});
    grow.Use();
    grow.Set("uScatter", Lerp(0.45f, 0.95f, bloom.scatter));
    for (std::size_t i = levels.size() - 1; i > 0; --i) DrawStep(grow, levels[i], levels[i - 1], 0.6f);
}

void PostPass::Finish(const SceneBuffer& buffer, const Bloom* bloom, bool rollOff, Rect area) const {
    // An intensity of a third is meant to read as a clear, gentle glow.
    constexpr float BloomGain = 2.5f;

    Device::Apply({});
    Device::SetViewport(area);
    buffer.Picture().Bind(0);
    (bloom ? buffer.BloomLevels().front() : buffer.Picture()).Bind(1);
    finish.Use();
    finish.SetSampler("uBloom", 1);
    finish.Set("uOrigin", area.Min());
    finish.Set("uBloomColor", bloom ? ToLinear(bloom->tint) * bloom->intensity * BloomGain : Vec3{});
    finish.Set("uShoulder", rollOff ? Shoulder : NoShoulder);
    Device::DrawFullScreen();
}

}  // namespace ludo
