/*
 * Rebuilds a ribbon mesh for each viewpoint, with two vertices per point pushed apart at right
 * angles to both the line and the direction to the eye.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

namespace ludo {

LineRenderer::LineRenderer(MaterialPtr material) {
    SetMaterial(material ? std::move(material) : Material::Transparent());
    NoShadows();
}

// Uses the wider end for every point, so the box does not depend on the viewpoint. Without points
// it sits at the owner.
Bounds LineRenderer::WorldBounds() const {
    if (points.empty()) return Bounds::Around(Owner().Position(), {});
    const Vec3 width{std::max(startWidth, endWidth)};
    Bounds box = Bounds::Around(points.front(), width);
    for (const Vec3& point : points) box.Include(Bounds::Around(point, width));
    return box;
}

const Mesh* LineRenderer::Geometry(const Viewpoint& viewpoint) {
    const int count = static_cast<int>(points.size());
    // A loop visits its first point again at the end: 3 points give 4 vertex pairs, so that u can
    // reach 1 there. An open line clamps instead, so its ends have one neighbour each.
    const int last = loop ? count : count - 1;
    const auto at = [&](int i) { return points[loop ? (i + count) % count : Clamp(i, 0, last)]; };

    float length = 0;
    for (int i = 0; i < last; ++i) length += Length(at(i + 1) - at(i));
    // Also keeps the division by length below from being by zero.
    if (!(length > 0)) return nullptr;

    ribbon->Change([&](MeshData& data) {
        data.Clear();
        float run = 0;
        Vec3 side;
        for (int i = 0; i <= last; ++i) {
            const Vec3 point = at(i);
            if (i > 0) run += Length(point - at(i - 1));
            // Adding both directions gives a corner its middle one: going +x then +y yields (1, 1,
            // 0).
            const Vec3 along = Normalized(point - at(i - 1)) + Normalized(at(i + 1) - point);
            const Vec3 toEye = viewpoint.orthographic ? -viewpoint.forward : Normalized(viewpoint.position - point);
            // Where the line has no direction on the screen it keeps the side that it had.
            if (const Vec3 across = Normalized(glm::cross(along, toEye)); across != Vec3{}) side = across;

            const float u = run / length;
            for (const float v : {0.f, 1.f}) {
                data.AddVertex(point + side * ((v - 0.5f) * Lerp(startWidth, endWidth, u)));
                data.normals.push_back(toEye);
                data.uvs.emplace_back(u, v);
                data.colors.push_back(Lerp(startColor, endColor, u));
            }
            // Point i owns vertices 2i and 2i + 1, so the first quad is 0, 1, 3, 2.
            if (i > 0) data.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
        }
    });
    return ribbon.get();
}

}  // namespace ludo
