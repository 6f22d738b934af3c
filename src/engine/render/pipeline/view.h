#pragma once

#include <array>

#include "engine/render/renderer.h"

namespace ludo {

/// One look at the scene: a camera's, the sun's, or one face of a probe's.
struct View {
    /// `toView` leads to a view down -z.
    View(const Mat4& toView, const Mat4& projection);

    bool Sees(const Bounds& box) const;
    float Depth(Vec3 point) const { return glm::dot(point - viewpoint.position, viewpoint.forward); }

    Viewpoint viewpoint;
    Mat4 viewProjection;
    /// It shows the world as a mirror would, so triangles wind the other way.
    bool mirrored = false;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace ludo
