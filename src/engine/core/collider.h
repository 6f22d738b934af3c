#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace ludo {

/// A shape, in its object's local space, that answers ray casts while it is active and enabled.
class Collider : public Component, public Instances<Collider> {
public:
    Vec3 center;

    /// How far along `ray` it is entered. A ray that starts inside does not hit it.
    virtual std::optional<float> Hit(const Ray& ray) const = 0;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3{1}, Vec3 boxCenter = {}) : size(boxSize) { center = boxCenter; }

    std::optional<float> Hit(const Ray& ray) const override;

    Vec3 size;
};

/// Stays round: the radius grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float ballRadius = 0.5f, Vec3 ballCenter = {}) : radius(ballRadius) { center = ballCenter; }

    std::optional<float> Hit(const Ray& ray) const override;

    float radius;
};

struct RayHit {
    Object* object = nullptr;
    Vec3 point;
    float distance = 0;
};

/// Every collider on the ray, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float reach = std::numeric_limits<float>::max());
/// The nearest collider on the ray.
std::optional<RayHit> Raycast(const Ray& ray, float reach = std::numeric_limits<float>::max());

}  // namespace ludo
