#pragma once

#include <optional>

#include "engine/core/math.h"

namespace ludo {

/// `offset` from a look point, turned by `yaw` about the vertical and then tilted by `pitch`; a positive pitch lowers
/// it.
Vec3 OrbitOffset(Vec3 offset, float yaw, float pitch);

/// What the wheel asks of a board's camera in this frame: above 1 it comes closer. 1 over the interface.
float WheelZoom();

/// Two fingers that turn and pinch a board. The gesture lasts until every finger is up, so none of them ever taps.
class OrbitGesture {
public:
    struct Motion {
        /// The fingers' mean movement, in pixels.
        Vec2 drag{0};
        /// How much further apart they are; above 1 the camera comes closer.
        float spread = 1;
    };

    /// Call it once a frame. None unless this frame's touches belong to a gesture. Nothing moves while a finger is over
    /// the interface, or while the camera is `locked`.
    std::optional<Motion> Read(bool locked = false);

private:
    float Pinch(float distance);

    bool inGesture = false;
    /// At the last pinch step.
    std::optional<float> pinchDistance;
};

}  // namespace ludo
