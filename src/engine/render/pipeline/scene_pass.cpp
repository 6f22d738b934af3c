/*
 * Draws a frame in an order that its shared members dictate. The shadow map and the reflection
 * probe come first, as both bind framebuffers of their own and a probe capture refills `draws` and
 * the uniform block. Only then are the camera's draws collected and its buffer bound. The camera,
 * each face of a probe and the single quad of DrawLitPass all end in DrawBatches, which changes
 * program and device state only when the batch's state changes.
 */
#include "engine/render/pipeline/scene_pass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/color_space.h"
#include "engine/render/pipeline/glsl.h"
#include "engine/render/primitives.h"

namespace ludo {
namespace {

// Haze is the fourth power of 1 - |y|: 1 at the horizon, and 0.0625 where y is 0.5. The sun is a
// full disc out to 0.8 of its size, fades out by 1, and adds a glow that falls to half its peak
// there. Just below the horizon, from 0 to -0.06, the sky gives way to the ground.
constexpr std::string_view SkyFragment = R"(
in vec2 vUv;
uniform mat4 uToRay;
uniform vec3 uZenith, uHorizon, uGround, uSunDirection, uSunColor;
uniform float uSunSize;
out vec4 oColor;

void main() {
    vec4 far = uToRay * vec4(vUv * 2.0 - 1.0, 0.99, 1.0);
    vec3 ray = normalize(far.xyz / far.w);
    float haze = 1.0 - abs(ray.y);
    haze *= haze;
    vec3 sky = mix(uZenith, uHorizon, haze * haze);
    float fromSun = distance(ray, uSunDirection) / uSunSize;
    sky += uSunColor * (6.0 * (1.0 - smoothstep(0.8, 1.0, fromSun)) + 0.5 / (1.0 + fromSun * fromSun));
    oColor = vec4(mix(uGround, sky, smoothstep(-0.06, 0.0, ray.y)), 1.0);
}
)";

/// Whether the colour is scaled by the alpha, and whether the alpha hides what is behind.
Vec2 BlendFactors(Blend blend) {
    // Alpha gives (1, 1), Additive (1, 0) and Opaque (0, 1).
    return {blend == Blend::Alpha || blend == Blend::Additive, blend == Blend::Alpha || blend == Blend::Opaque};
}

struct CubeFace {
    Vec3 forward, up;
};

// In the order of GL's face constants, so that an index can be added to
// GL_TEXTURE_CUBE_MAP_POSITIVE_X. The faces that look up and down need another up vector, as
// Axis::Up would be parallel to their forward.
constexpr std::array<CubeFace, 6> CubeFaces{{{Axis::Right, Axis::Up},
                                             {Axis::Left, Axis::Up},
                                             {Axis::Up, Axis::Back},
                                             {Axis::Down, Axis::Forward},
                                             {Axis::Forward, Axis::Up},
                                             {Axis::Back, Axis::Up}}};

void BindProbe(const GpuName& cube) {
    // Leaves ProbeUnit active, so that texture calls which follow act on this cube.
    glActiveTexture(GL_TEXTURE0 + ProbeUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, *cube);
}

int FaceSize(const ReflectionProbe& probe) {
    // Used for the texture's size and again for the number of levels given to the shader, so both
    // see the same limits.
    return Clamp(probe.resolution, 16, 1024);
}

}  // namespace

ScenePass::ScenePass(SurfacePrograms& surfacePrograms, FlatPass& flatPass)
    : programs(surfacePrograms), flat(flatPass) {}

void ScenePass::Draw(const Camera& camera, const SceneBuffer& buffer) {
    const View view{camera.ViewMatrix(), camera.ProjectionMatrix()};
    lighting.Gather();
    shadows.Update(view, lighting, geometry);
    // Must precede Collect, because a capture leaves the draws of its last face in `draws`.
    UseProbe(camera);

    draws.Collect(view, lighting);
    buffer.DrawOn();
    DrawView(view, camera);
    buffer.Resolve();
}

void ScenePass::DrawView(const View& view, const CameraSettings& settings) {
    const Vec3 background = ToLinear(settings.backgroundColor);
    // glClear obeys the depth mask, so without depth writes the old depth would remain.
    Device::Apply({.depthWrite = true});
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Each view uploads the block afresh, with whatever shadow and probe fields have been filled
    // in by then.
    UploadBlock(view);

    DrawBatches(draws.Opaque(), view);
    const std::optional<Sky>& sky = Environment::Current().sky;
    if (sky && settings.background == Background::Sky) DrawSky(view, *sky);
    DrawBatches(draws.Transparent(), view);
}

void ScenePass::UploadBlock(const View& view) {
    const Viewpoint& from = view.viewpoint;
    lighting.block.viewProjection = view.viewProjection;
    // The w tells the two apart: 1 for the place of the eye, 0 for a direction towards it, which
    // is the same everywhere in an orthographic view.
    lighting.block.eye = from.orthographic ? Vec4{-from.forward, 0} : Vec4{from.position, 1};
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, *blockBuffer);
    // Replacing the whole store, instead of writing into it, spares the driver from waiting for
    // draws that still read the old contents.
    glBufferData(GL_UNIFORM_BUFFER, sizeof lighting.block, &lighting.block, GL_STREAM_DRAW);
}

void ScenePass::DrawBatches(std::span<const DrawBatch> batches, const View& view) {
    const DrawState* applied = nullptr;
    for (const DrawBatch& batch : batches) {
        const DrawState* state = batch.state;
        // A draw list is always alone in its batch, which has no state, so this test must come
        // before `state` is used.
        if (const DrawListRenderer* canvas = batch.items.front()->flat) {
            flat.DrawInWorld(canvas->list, view.viewProjection * canvas->Owner().LocalToWorld());
            // Forces the next mesh to set its program and device state again, even if it shares
            // the state used before the canvas.
            applied = nullptr;
            continue;
        }
        // Comparing pointers is enough, because StateIndex keeps equal states only once.
        if (std::exchange(applied, state) != state) {
            const Material& material = *state->material;
            // Reflections are read only when a probe is bound. While one is being captured none
            // is, so its faces never sample the cube that they are drawn into.
            const Program& program =
                programs.Use({material.shader, material.texture != nullptr, probeBound && state->Reflective()},
                             material.texture.get(), state->values);
            program.Set("uTiling", material.tiling);
            program.Set("uBlend", BlendFactors(material.blend));
            program.Set("uBackSide", state->mirrored ? 1.f : -1.f);
            Device::Apply(
                {material.blend != Blend::Opaque, material.depthTest, material.WritesDepth(), CullOf(*state)});
        }
        geometry.Draw(batch);
    }
}

void ScenePass::DrawSky(const View& view, const Sky& sky) {
    if (!skyProgram) skyProgram.emplace("sky", Glsl::FullScreen, SkyFragment);
    const SkyColors colors{sky};
    skyProgram->Use();
    // Moving the eye to the origin before inverting makes each unprojected point relative to the
    // eye, which is the ray the shader needs.
    skyProgram->Set("uToRay", glm::inverse(glm::translate(view.viewProjection, view.viewpoint.position)));
    skyProgram->Set("uZenith", colors.zenith);
    skyProgram->Set("uHorizon", colors.horizon);
    skyProgram->Set("uGround", colors.ground);
    // Taken from the block, so the lights must have been gathered before.
    skyProgram->Set("uSunDirection", lighting.block.sunDirection);
    skyProgram->Set("uSunColor", lighting.block.sunColor * sky.exposure);
    // The shader divides by this size, so it must not reach zero.
    skyProgram->Set("uSunSize", std::max(sky.sunSize, 1e-4f));
    Device::Apply({.depthTest = true});
    Device::DrawFullScreen();
}

void ScenePass::UseProbe(const CameraSettings& settings) {
    // Must be cleared before the capture below, which draws through DrawBatches as well.
    probeBound = false;
    auto probes = ReflectionProbe::All();
    // The first active probe serves the whole scene; with none, surfaces are drawn without
    // reflections.
    const auto found = std::ranges::find_if(probes, &ReflectionProbe::ActiveAndEnabled);
    if (found == probes.end()) return;

    ReflectionProbe& probe = **found;
    // Captured only while it has no cube; later frames reuse the one it has.
    if (!probe.cube) CaptureProbe(probe, settings);
    BindProbe(probe.cube);
    probeBound = true;

    // Without box projection the walls are so far away that only the direction counts.
    constexpr float FarWalls = 1e5f;
    constexpr int UnusedLevels = 3;
    lighting.block.probeCenter = {probe.Owner().Position(), probe.intensity};
    // Half the size, measured from the centre: a box of (10, 4, 6) gives (5, 2, 3).
    lighting.block.probeExtents = {probe.boxProjection ? probe.size / 2.f : Vec3{FarWalls},
                                   MipLevels(FaceSize(probe)) - UnusedLevels};
}

void ScenePass::CaptureProbe(ReflectionProbe& probe, const CameraSettings& settings) {
    const int size = FaceSize(probe);
    probe.cube = GpuName{GpuKind::Texture};
    BindProbe(probe.cube);
    // Reserves every level, though only level 0 is drawn; the rest are made from it at the end.
    glTexStorage2D(GL_TEXTURE_CUBE_MAP, MipLevels(size), Device::Traits().sceneFormat, size, size);
    SetSampling(GL_TEXTURE_CUBE_MAP, true);

    const GpuName framebuffer{GpuKind::Framebuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
    const GpuName depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Vec2i{size});
    glViewport(0, 0, size, size);

    CameraSettings faceSettings = settings;
    faceSettings.background = Background::Sky;
    // A quarter turn at an aspect of 1 makes the six faces meet edge to edge.
    const Mat4 projection = glm::perspectiveRH_NO(Pi / 2, 1.f, 0.1f, 500.f);
    for (std::size_t face = 0; face < CubeFaces.size(); ++face) {
        // The rows of a cube map run from the top down.
        const Quat rotation = LookRotation(CubeFaces[face].forward, CubeFaces[face].up);
        // The -1 in z turns forward into the -z that the projection looks along, as in
        // DrawLitPass. The -1 in y is extra and turns the picture upside down.
        const View view{glm::inverse(Compose(probe.Owner().Position(), rotation, {1, -1, -1})), projection};
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, *probe.cube,
                               0);
        // Every face collects anew, since each sees other things and sorts them by its own depth.
        draws.Collect(view, lighting);
        DrawView(view, faceSettings);
    }
    // Drawing the faces may have changed the active unit, and glGenerateMipmap works on what is
    // bound there.
    BindProbe(probe.cube);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

void ScenePass::DrawLitPass(const PassTarget& target) {
    const View view{Compose({}, {}, {1, 1, -1}), glm::orthoRH_NO(-0.5f, 0.5f, -0.5f, 0.5f, -1.f, 1.f)};
    const Material material;
    // State, batch and item are linked by pointers to these locals, which therefore must last
    // until DrawBatches returns.
    const DrawState state{&material};
    DrawItem item{.mesh = Primitives::Quad().get(), .instance = {.color = Vec4{1}, .emission = {0, 0, 0, 1}}};
    // Needed even for the identity, as the rows and the sign in `finish` are set nowhere else.
    item.instance.SetMatrix(Mat4{1});
    const DrawItem* items[] = {&item};
    const DrawBatch batch{items, &state};

    lighting.Gather();
    // The map is bound as it was last drawn, since no casters are collected here.
    shadows.Bind();
    target.DrawOn();
    UploadBlock(view);
    DrawBatches({&batch, 1}, view);
}

}  // namespace ludo
