#pragma once

#include "engine/core/object.h"

/// The board's sparks, flames and trails. Two shared particle systems serve them all, and drop what they cannot hold.
namespace ludo::LudoFlightFx {

/// Makes the systems unless the scene has them. Everything below does so by itself.
void Ensure();

/// `count` sparks that fly up and sideways.
void Burst(Vec3 position, Color color, int count, float speed, float size);
/// From the first explosion on, all sparks fall more slowly.
void Explode(Vec3 position, Color tint);
/// A puff of flame that blows along `back`.
void Flame(Vec3 position, Vec3 back, float power);
void DieBurst(Vec3 position, Color color);

/// Moves the one trail to `plane`, for at most a second. Over the `sea` it is longer and denser.
void BeginTrail(Object& plane, Color color, bool sea);
/// The particles that are out live their lives.
void EndTrail();

/// A trail that ends with its scope, also when the task that flies the plane is stopped.
class [[nodiscard]] ScopedTrail {
public:
    ScopedTrail(Object& plane, Color color, bool sea) { BeginTrail(plane, color, sea); }
    ScopedTrail(const ScopedTrail&) = delete;
    ScopedTrail& operator=(const ScopedTrail&) = delete;
    ~ScopedTrail() { EndTrail(); }
};

/// The particles of both systems.
int LiveCount();

}  // namespace ludo::LudoFlightFx
