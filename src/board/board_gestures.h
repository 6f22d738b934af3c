#pragma once

#include <optional>

#include "board/orbit_gesture.h"

namespace ludo {

/// What the player did to the board in one frame. Points are pixels; nothing that began on a canvas is in it.
struct BoardGesture {
    /// The movement of a mouse drag, or the mean of two fingers'.
    Vec2 turn{0};
    /// By a pinch or the wheel; above 1 to come nearer.
    float zoom = 1;
    /// A press has begun here.
    std::optional<Vec2> press;
    /// A press that became neither a drag nor a two-finger gesture has ended here.
    std::optional<Vec2> tap;

    bool MovesCamera() const { return turn != Vec2{0} || zoom != 1; }
};

/// Tells taps from orbiting. The mouse orbits by dragging and zooms by its wheel; on a touch screen both take two
/// fingers, and one finger only taps.
class BoardGestures {
public:
    /// A mouse press becomes a drag once it is further than that from where it began.
    explicit BoardGestures(float dragPixels) : dragThreshold(dragPixels) {}

    /// Once a frame.
    BoardGesture Read();
    /// The press that has just begun is on a button: it never becomes a drag.
    void HoldPress() { orbiting = false; }
    /// Forgets the press in progress, for when frames go unread.
    void Cancel() { pressing = false; }

private:
    void ReadPointer(BoardGesture& gesture);

    float dragThreshold;
    OrbitGesture twoFingers;
    bool pressing = false;
    /// The press may become a drag, and has.
    bool orbiting = false;
    bool orbitMoved = false;
};

}  // namespace ludo
