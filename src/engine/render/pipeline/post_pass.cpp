/*
 * Spreads bloom through a chain of shrinking pictures and then composes the final image from scene
 * and bloom. SpreadBloom filters the picture down level by level, then blends the levels back up
 * so that level 0 gathers the whole glow. Finish adds that level to the scene, rolls off
 * highlights, converts to sRGB and adds faint noise. With bloom, SpreadBloom must run before
 * Finish, and the destination framebuffer must be bound again in between, because the spreading
 * leaves a bloom level as the target.
 */
#include "engine/render/pipeline/post_pass.h"

#include <fmt/format.h>

#include "engine/render/color_space.h"
#include "engine/render/pipeline/glsl.h"

namespace ludo {
namespace {

/// Highlights roll off from here, in linear light; all that is darker is shown exactly.
constexpr float Shoulder = 0.8f;
// So high that ordinary light has no excess above it, which makes the roll-off lose nothing.
constexpr float NoShoulder = 1e4f;

// Start of both bloom shaders. Tap offsets are multiples of uStep, which is in texture
// coordinates, not pixels.
constexpr std::string_view FourTaps = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 oColor;

vec3 Tap(float x, float y) {
    return texture(uSource, vUv + uStep * vec2(x, y)).rgb;
}
)";

// The knee eases light in around the threshold. With a threshold of 1 it spans 0.8 to 1.2: a peak
// of 0.8 yields 0, 1.0 yields 0.05 and 1.2 yields 0.2, where the curve meets the straight line. A
// threshold of 0 passes practically all light, still capped at a peak of 6.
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

// The scatter scales alpha along with the colour, so the output is a premultiplied colour whose
// coverage is uScatter.
constexpr std::string_view Grow = R"(
uniform float uScatter;

void main() {
    oColor = vec4((Tap(-1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0) + Tap(1.0, -1.0)) / 4.0, 1.0) * uScatter;
}
)";

// Has to come before the Scene function and Final in the assembled text, as both use these
// uniforms.
constexpr std::string_view FinalInputs = R"(
in vec2 vUv;
uniform sampler2D uScene, uBloom;
uniform vec2 uOrigin, uSize;
uniform vec3 uBloomColor;
uniform float uShoulder;
out vec4 oColor;
)";

// Reads one texel per pixel without filtering; a pixel centre such as 12.5 truncates to texel 12.
constexpr std::string_view ReadPlain = R"(
vec3 Scene(vec2 pixel) {
    return texelFetch(uScene, ivec2(pixel), 0).rgb;
}
)";

/// Finds the step of a jagged edge that a pixel lies on, and mixes in as much of the pixel across the edge as the true
/// line would cover. It compares colours, not brightness: neighbouring cells differ in hue alone.
constexpr std::string_view ReadSmoothed = R"(
vec3 Fetch(vec2 pixel) {
    return texelFetch(uScene, ivec2(clamp(pixel, vec2(0.0), uSize - 0.5)), 0).rgb;
}

float Contrast(vec3 difference) {
    difference = abs(difference);
    return max(difference.r, max(difference.g, difference.b));
}

vec3 Scene(vec2 pixel) {
    vec3 light = Fetch(pixel), here = min(light, 1.0);
    vec3 north = min(Fetch(pixel + vec2(0, 1)), 1.0), south = min(Fetch(pixel - vec2(0, 1)), 1.0);
    vec3 east = min(Fetch(pixel + vec2(1, 0)), 1.0), west = min(Fetch(pixel - vec2(1, 0)), 1.0);
    vec3 rising = min(Fetch(pixel + vec2(1, 1)), 1.0) - min(Fetch(pixel - vec2(1, 1)), 1.0);
    vec3 falling = min(Fetch(pixel + vec2(-1, 1)), 1.0) - min(Fetch(pixel - vec2(-1, 1)), 1.0);

    // The slope says which way a border runs; the curvature does so for a thin line, which has no slope at its middle.
    bool level = Contrast(2.0 * (north - south) + rising + falling) + Contrast(north + south - 2.0 * here) >=
                 Contrast(2.0 * (east - west) + rising - falling) + Contrast(east + west - 2.0 * here);
    vec3 ahead = (level ? north : east) - here, behind = (level ? south : west) - here;
    bool forwards = Contrast(ahead) >= Contrast(behind);
    vec3 change = forwards ? ahead : behind;
    bool bothClipped = min(Contrast(here), Contrast(here + change)) > 0.99;
    bool edge = Contrast(change) > 0.012 + 0.1 * Contrast(here) && !bothClipped;

    // Walk both ways between the two rows until their mean stops being halfway between the two colours.
    vec2 along = (level ? vec2(1, 0) : vec2(0, 1)) / uSize;
    vec2 between = (pixel + (level ? vec2(0, 1) : vec2(1, 0)) * (forwards ? 0.5 : -0.5)) / uSize;
    vec3 middle = here + change * 0.5, gauge = change / max(dot(change, change), 1e-8);
    vec2 found = vec2(edge ? 0.0 : 1.0), reach = vec2(0.0);
    float steps = 0.0;
    do {
        steps += 1.0 + floor(steps * 0.34);
        vec2 lean = vec2(dot(min(textureLod(uScene, between - along * steps, 0.0).rgb, 1.0) - middle, gauge),
                         dot(min(textureLod(uScene, between + along * steps, 0.0).rgb, 1.0) - middle, gauge));
        bvec2 open = lessThan(abs(found), vec2(0.25));
        found = mix(found, lean, open);
        reach = mix(reach, vec2(steps - 0.5), open);
    } while (min(abs(found.x), abs(found.y)) < 0.25 && steps < 16.0);

    bool stepsIntoOurRow = (reach.x < reach.y ? found.x : found.y) > 0.0;
    float share = stepsIntoOurRow ? 0.5 - min(reach.x, reach.y) / max(reach.x + reach.y, 1.0) : 0.0;
    // Corners and specks have no run to measure.
    float alone = min(Contrast(north + south + east + west - 4.0 * here) / (4.0 * Contrast(change) + 1e-4), 1.0);
    share = max(share, min(alone * alone, 0.4));
    return edge ? mix(light / max(Contrast(light) * 0.8, 1.0), here + change, share) : light;
}
)";

// With a shoulder of 0.8, a peak of 1.0 has an excess of 0.2 and loses 0.04 / 0.4 = 0.1, so it is
// shown as 0.9; larger peaks approach 1 without passing it. The noise stays within 0.375 of an
// 8-bit step, below the half step that would round an exact colour to its neighbour.
constexpr std::string_view Final = R"(
// All channels are scaled alike, so a bright red stays red. Only in what is far too bright do the weaker ones catch up:
// fire goes through yellow to white, not through pink.
vec3 RollOff(vec3 light) {
    float peak = max(max(light.r, light.g), max(light.b, 1e-4));
    float room = max(1.0 - uShoulder, 1e-4);
    float excess = max(peak - uShoulder, 0.0);
    float lost = excess * excess / (excess + room);
    return mix(light * (1.0 - lost / peak), min(light, peak - lost), 1.0 - 1.0 / (1.0 + 0.4 * lost));
}

void main() {
    vec3 light = Scene(gl_FragCoord.xy - uOrigin) + texture(uBloom, vUv).rgb * uBloomColor;
    // Noise of less than one step hides the bands in dark gradients and leaves exact colours alone.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    oColor = vec4(ToSrgb(RollOff(light)) + noise * (0.75 / 255.0), 1.0);
}
)";

// Expects `program` to be in use already. The source goes to unit 0, where uSource points by
// default, and `texels` is measured in the source's grid: 1 texel of a picture 480 wide is a step
// of 1/480.
void DrawStep(const Program& program, const PassTarget& from, const PassTarget& to, float texels) {
    from.Bind(0);
    to.DrawOn();
    program.Set("uStep", texels / Vec2{from.Size()});
    Device::DrawFullScreen();
}

}  // namespace

// FourTaps goes first because the appended code calls Tap. The finishing programs are left empty
// until Finish needs one.
PostPass::PostPass()
    : shrink("bloom down", Glsl::FullScreen, std::string{FourTaps}.append(Shrink)),
      grow("bloom up", Glsl::FullScreen, std::string{FourTaps}.append(Grow)) {}

void PostPass::SpreadBloom(const SceneBuffer& buffer, const Bloom& bloom) const {
    const std::vector<PassTarget>& levels = buffer.BloomLevels();
    Device::Apply({});
    shrink.Use();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The cut is made once, on the way from the picture to level 0. Applying it again further
        // down would eat into light that has already been selected. A negative setting counts as
        // 0.
        shrink.Set("uThreshold", i == 0 ? std::max(bloom.threshold, 0.f) : 0.f);
        DrawStep(shrink, i == 0 ? buffer.Picture() : levels[i - 1], levels[i], 1);
    }

    // Blending is needed from here on, because each level still holds its own shrunken picture and
    // the blurrier one is laid over it.
    Device::Apply({.blend = true});
    grow.Use();
    // A scatter of 0.5 becomes a factor of 0.7, so the wide levels neither vanish nor fully cover
    // the finer ones.
    grow.Set("uScatter", Lerp(0.45f, 0.95f, bloom.scatter));
    // Runs from the smallest level up, so each source already contains the levels below it: with
    // three levels, 2 goes onto 1, then 1 onto 0.
    for (std::size_t i = levels.size() - 1; i > 0; --i) DrawStep(grow, levels[i], levels[i - 1], 0.6f);
}

void PostPass::Finish(const SceneBuffer& buffer, const Bloom* bloom, bool rollOff, Rect area) {
    // An intensity of a third is meant to read as a clear, gentle glow.
    constexpr float BloomGain = 2.5f;

    std::optional<Program>& program = finishers[buffer.NeedsEdgeFilter()];
    if (!program) {
        const std::string_view read = buffer.NeedsEdgeFilter() ? ReadSmoothed : ReadPlain;
        // The parts are passed as arguments because the braces in GLSL would be read as
        // placeholders in a format string. Colors comes first, as Final calls ToSrgb.
        program.emplace("tone", Glsl::FullScreen, fmt::format("{}{}{}{}", Glsl::Colors, FinalInputs, read, Final));
    }
    const Program& finish = *program;

    Device::Apply({});
    Device::SetViewport(area);
    // Unit 0 serves uScene. Without bloom the picture also fills unit 1, so that uBloom has a
    // texture to read, and the zero uBloomColor cancels it.
    buffer.Picture().Bind(0);
    (bloom ? buffer.BloomLevels().front() : buffer.Picture()).Bind(1);
    finish.Use();
    finish.SetSampler("uBloom", 1);
    // gl_FragCoord counts from the framebuffer's corner; for an area that starts at x = 100,
    // subtracting the origin maps 100.5 to texel 0.
    finish.Set("uOrigin", area.Min());
    finish.Set("uSize", area.Size());
    finish.Set("uBloomColor", bloom ? ToLinear(bloom->tint) * bloom->intensity * BloomGain : Vec3{});
    finish.Set("uShoulder", rollOff ? Shoulder : NoShoulder);
    Device::DrawFullScreen();
}

}  // namespace ludo
