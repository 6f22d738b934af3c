#include "engine/render/pipeline/shadow_map.h"

#include <algorithm>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/pipeline/surface_glsl.h"
#include "engine/render/pipeline/surface_programs.h"

namespace ludo {
namespace {

/// Both give the same width of edge: software spreads few reads over coarse texels, a GPU many over fine ones.
struct Quality {
    int size;
    int taps;
};
constexpr Quality Software{640, 4}, Hardware{1536, 12};

/// The radius of a shadow's soft edge as a share of the map's width.
constexpr float Softness = 1.5f / 640;
/// The frame moves by this fraction of its width, which is a whole number of texels.
constexpr int FrameSteps = 32;
/// Nothing further from the camera is in shadow.
constexpr float Reach = 60;

constexpr std::string_view Vertex = R"(
uniform mat4 uProjection;
void main() {
    gl_Position = uProjection * vec4(WorldPosition(), 1.0);
}
)";

Quality Chosen() {
    return Device::Traits().software ? Software : Hardware;
}

Bounds BoxOf(const DrawItem& item, const Mat4& toSun) {
    const auto& rows = item.instance.rows;
    return item.mesh->LocalBounds().Transformed(toSun * glm::transpose(Mat4{rows[0], rows[1], rows[2], {0, 0, 0, 1}}));
}

/// The corners of what `view` sees at that depth.
std::array<Vec3, 4> CornersAt(const View& view, float depth) {
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    const auto unproject = [&](Vec2 corner, float z) {
        const Vec4 point = toWorld * Vec4{corner, z, 1};
        return Vec3{point} / point.w;
    };
    const auto at = [&](Vec2 corner) {
        const Vec3 from = unproject(corner, -1), to = unproject(corner, 0.99f);
        return LerpUnclamped(from, to, (depth - view.Depth(from)) / (view.Depth(to) - view.Depth(from)));
    };
    return {at({-1, -1}), at({-1, 1}), at({1, 1}), at({1, -1})};
}

float RoundUpTo(float value, float step) {
    return std::ceil(value / step) * step;
}

/// The square column, in the sun's axes, that holds the shadows which `view` can see. It grows and moves in steps, so
/// that the shadows of things at rest do not shimmer.
std::optional<Bounds> Frame(std::span<const DrawItem> casters, const View& view, const Mat4& toSun) {
    if (casters.empty()) return {};
    Bounds all = BoxOf(casters.front(), toSun);
    for (const DrawItem& caster : casters) all.Include(BoxOf(caster, toSun));

    Bounds seen = Bounds::Around(toSun * Vec4{view.viewpoint.position, 1}, {});
    for (const float depth : {0.f, Reach}) {
        for (const Vec3& corner : CornersAt(view, depth)) seen.Include(toSun * Vec4{corner, 1});
    }
    const Rect area = Rect::FromCorners(all.min, all.max).Intersection(Rect::FromCorners(seen.min, seen.max));
    if (area.Empty()) return {};

    // A frame narrower than the view would only make a lone caster's shadow hard.
    const Vec3 middle = glm::inverse(toSun) * Vec4{area.Center(), all.Center().z, 1};
    const auto corners = CornersAt(view, Clamp(view.Depth(middle), 0, Reach));
    const float wanted =
        std::max(std::max(area.width, area.height) * (1 + 3.f / FrameSteps), Length(corners[1] - corners[0]));
    if (!std::isfinite(wanted)) return {};
    const float width = std::exp2(RoundUpTo(std::log2(wanted), 0.25f));

    const float step = width / FrameSteps;
    const Vec2 center{RoundUpTo(area.Center().x, step), RoundUpTo(area.Center().y, step)};
    return Bounds{{center - width / 2, RoundUpTo(all.min.z, width) - 2 * width},
                  {center + width / 2, RoundUpTo(all.max.z, width) + width}};
}

}  // namespace

ShadowMap::ShadowMap()
    : restingDepth(GL_DEPTH_COMPONENT16, Vec2i{Chosen().size}),
      wholeDepth(GL_DEPTH_COMPONENT16, Vec2i{Chosen().size}),
      program("shadow", std::string{Glsl::MeshInputs}.append(Vertex), "void main() {}") {}

int ShadowMap::FilterTaps() {
    return Chosen().taps;
}

void ShadowMap::Update(const View& view, Lighting& lighting, GeometryStream& geometry) {
    lighting.block.shadow = {};
    if (const Light* sun = lighting.Sun(); sun && sun->shadows) {
        draws.CollectCasters(view);
        const Mat4 toSun = glm::mat4_cast(glm::inverse(sun->Owner().Rotation()));
        if (const auto frame = Frame(draws.Items(), view, toSun)) {
            const Vec3 low = frame->min, high = frame->max;
            const Mat4 projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * toSun;
            Draw(projection, geometry);

            const float edge = Softness * frame->Size().x;
            lighting.block.toShadow = Compose(Vec3{0.5f}, {}, Vec3{0.5f}) * projection;
            lighting.block.shadow = {edge * (0.8f + sun->shadowNormalBias), edge * (0.3f + sun->shadowBias), Softness,
                                     Clamp01(sun->shadowStrength)};
        }
    }
    Bind();
}

void ShadowMap::Bind() const {
    (moving.empty() ? restingDepth : wholeDepth).Bind(ShadowMapUnit);
}

void ShadowMap::SortCasters() {
    const std::span<const DrawItem> items = draws.Items();
    resting.clear();
    moving.clear();
    lastCasters.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Caster caster{items[i].mesh->Version(), items[i].instance.rows};
        const bool still = std::exchange(lastCasters[i], caster) == caster ||
                           std::ranges::any_of(kept, [&](const Kept& entry) { return entry.caster == caster; });
        (still ? resting : moving).push_back(i);
    }
}

void ShadowMap::Draw(const Mat4& projection, GeometryStream& geometry) {
    program.Use();
    program.Set("uProjection", projection);
    Device::Apply({.depthWrite = true});

    const bool frameMoved = std::exchange(drawnProjection, projection) != projection;
    SortCasters();
    UpdateResting(projection, frameMoved, geometry);
    if (!moving.empty()) {
        restingDepth.CopyDepthTo(wholeDepth);
        DrawCasters(moving, geometry);
    }
}

void ShadowMap::UpdateResting(const Mat4& projection, bool redraw, GeometryStream& geometry) {
    const std::span<const DrawItem> items = draws.Items();
    const Vec2 size{restingDepth.Size()};
    const Rect map{0, 0, size.x, size.y};
    const auto held = [](std::span<const Kept> list, const Caster& caster) {
        return std::ranges::any_of(list, [&](const Kept& entry) { return entry.caster == caster; });
    };
    nowKept.clear();
    for (const std::size_t i : resting) {
        const Bounds box = BoxOf(items[i], projection);
        // From -1..1 to texels, and a texel more on each side.
        const Vec2 low = glm::floor((Vec2{box.min} * 0.5f + 0.5f) * size) - 1.f;
        const Vec2 high = glm::ceil((Vec2{box.max} * 0.5f + 0.5f) * size) + 1.f;
        nowKept.push_back({lastCasters[i], Rect::FromCorners(low, high).Intersection(map)});
    }

    // Depth keeps the nearest of all that is drawn on it, in any order and however often. So a caster that comes to
    // rest is drawn over what is kept, and where one has left, its texels are cleared and what overlaps them drawn
    // again.
    std::optional<Rect> stale;
    if (redraw) stale = map;
    for (const Kept& gone : kept) {
        if (redraw || gone.texels.Empty() || held(nowKept, gone.caster)) continue;
        stale = stale ? Rect::FromCorners(glm::min(stale->Min(), gone.texels.Min()),
                                          glm::max(stale->Max(), gone.texels.Max()))
                      : gone.texels;
    }
    arrived.clear();
    chosen.clear();
    for (std::size_t n = 0; n < resting.size(); ++n) {
        if (!redraw && !held(kept, nowKept[n].caster)) {
            arrived.push_back(resting[n]);
        } else if (stale && !nowKept[n].texels.Intersection(*stale).Empty()) {
            chosen.push_back(resting[n]);
        }
    }

    restingDepth.DrawOn();
    if (stale) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(RoundToInt(stale->x), RoundToInt(stale->y), RoundToInt(stale->width), RoundToInt(stale->height));
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(chosen, geometry);
        glDisable(GL_SCISSOR_TEST);
    }
    if (!arrived.empty()) DrawCasters(arrived, geometry);
    kept.swap(nowKept);
}

void ShadowMap::DrawCasters(std::span<const std::size_t> casters, GeometryStream& geometry) {
    draws.BatchOnly(casters);
    for (const DrawBatch& batch : draws.Opaque()) {
        Device::Apply({.depthTest = true, .depthWrite = true, .cull = CullOf(*batch.state)});
        geometry.Draw(batch);
    }
}

}  // namespace ludo
