/*
 * Casts rays against boxes and spheres. RaycastAll asks each live collider for its entry distance,
 * drops those beyond reach and sorts the rest, and Raycast takes the first. The ray's direction
 * must have length 1, or box and sphere distances could not be compared.
 */
#include "engine/core/collider.h"

#include <algorithm>

namespace ludo {

std::optional<float> BoxCollider::Hit(const Ray& ray) const {
    // A scale of zero leaves the matrix without an inverse, so a flattened box counts as missed.
    if (glm::determinant(Owner().LocalToWorld()) == 0) return std::nullopt;
    // The local direction is left unnormalised, so that distances along it stay those of the world.
    const Mat4 toLocal = Owner().WorldToLocal();
    const Vec3 origin = Vec3{toLocal * Vec4{ray.origin, 1}} - center;
    const Vec3 direction = toLocal * Vec4{ray.direction, 0};
    const Vec3 half = glm::abs(size) / 2.f;

    // The stretch of the ray that lies within the box on every axis looked at so far; each axis
    // can only shorten it.
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces the division below would be by zero. The ray is either
        // outside them for its whole length or not limited by them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // From -3 with direction 1 and half size 0.5 the faces are met at 2.5 and 3.5. A negative
        // direction meets them in the other order, hence the min and max.
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // A negative entry means that the ray starts inside the box or has already passed it.
    return enter >= 0 && enter <= leave ? std::optional{enter} : std::nullopt;
}

std::optional<float> SphereCollider::Hit(const Ray& ray) const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
    const Vec3 toCenter = Owner().PointToWorld(center) - ray.origin;
    const float nearest = glm::dot(toCenter, ray.direction);
    // Pythagoras: with radius 5 and a ray passing 3 from the centre this is 16, so the ray enters
    // 4 before its nearest point. A ray that only grazes the ball counts as a miss.
    const float squaredHalfChord = worldRadius * worldRadius - SqrLength(toCenter - ray.direction * nearest);
    if (squaredHalfChord <= 0) return std::nullopt;
    const float enter = nearest - std::sqrt(squaredHalfChord);
    return enter >= 0 ? std::optional{enter} : std::nullopt;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float reach) {
    std::vector<RayHit> hits;
    for (const Collider* collider : Collider::All()) {
        // A doomed collider can still be in the list, so it is left out here.
        if (!collider->ActiveAndEnabled() || collider->Doomed()) continue;
        const std::optional<float> distance = collider->Hit(ray);
        if (distance && *distance <= reach) hits.push_back({&collider->Owner(), ray.At(*distance), *distance});
    }
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, float reach) {
    const std::vector<RayHit> hits = RaycastAll(ray, reach);
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

}  // namespace ludo
