/*
 * Derives a viewpoint, a mirroring flag and six clip planes from a view matrix and a projection,
 * then tests boxes against those planes.
 */
#include "engine/render/pipeline/view.h"

#include <algorithm>

namespace ludo {

View::View(const Mat4& toView, const Mat4& projection) : viewProjection(projection * toView) {
    const Mat4 pose = glm::inverse(toView);
    // The columns of the inverse are the viewer's position and axes; the third is negated because
    // the view looks down -z. A perspective projection has a nonzero [2][3], since its w depends
    // on depth.
    viewpoint = {pose[3], pose[0], pose[1], -pose[2], projection[2][3] == 0};
    mirrored = glm::determinant(viewProjection) < 0;

    const Mat4 rows = glm::transpose(viewProjection);
    // Clip space keeps -w <= x <= w, so w + x and w - x must both be at least 0, and likewise for
    // y and z. The planes are not normalised, which is enough for testing signs.
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& box) const {
    const Vec4 center{box.Center(), 1};
    const Vec3 extents = box.Extents();
    // The second term is the box's reach along the plane's normal, so a box fails only when it
    // lies wholly outside one plane. A box near a corner of the view can pass without being
    // visible.
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), extents) >= 0;
    });
}

}  // namespace ludo
