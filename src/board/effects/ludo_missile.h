#pragma once

#include <functional>

#include "engine/core/object.h"

/// Projectiles between two points of the world, with their flames, explosions and sounds. A task that is stopped takes
/// its projectile with it. A volley has at least one shot.
namespace ludo::LudoMissile {

/// A missile on a low arc.
Task Play(Vec3 from, Vec3 to);
/// A slower missile on a high arc, trailing flames.
Task PlayIncoming(Vec3 from, Vec3 to);
/// One pellet after another; `each` runs after every impact.
Task Pellets(Vec3 from, Vec3 to, int count, std::function<void()> each = {});
/// One fireball after another.
Task Fireballs(Vec3 from, Vec3 to, int count);

/// How long that many pellets take, apart from the rounding to frames.
float VolleySeconds(int count);

}  // namespace ludo::LudoMissile
