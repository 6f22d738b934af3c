#pragma once

#include "engine/core/math.h"

namespace ludo {

/// A finger or the mouse on the interface. Positions are pixels from the bottom left.
struct UiPointer {
    int id = 0;  ///< As in Input.
    Vec2 position;
    Vec2 pressPosition;
    /// With OnPointerUp: the press was taken away, by a scrolling list or by the window losing the focus.
    bool cancelled = false;
};

/// Derive a component from this too, and it hears of taps. A tap lands on the topmost Drawable that takes taps and goes
/// to the nearest object at or above it that has handlers: to all of that object's enabled ones, and no further.
class PointerHandler {
public:
    virtual void OnPointerEnter(const UiPointer&) {}
    /// Also when a finger is lifted.
    virtual void OnPointerExit(const UiPointer&) {}
    virtual void OnPointerDown(const UiPointer&) {}
    /// Follows every OnPointerDown, wherever the pointer is by then, and even when the object has been hidden.
    virtual void OnPointerUp(const UiPointer&) {}
    /// After OnPointerUp, when the pointer came up on the object that it went down on.
    virtual void OnClick(const UiPointer&) {}

protected:
    ~PointerHandler() = default;
};

/// A component that follows drags which begin at or below its object. A drag cancels the press of any other object.
class DragHandler {
public:
    /// A pointer went down. True takes the press for itself, so that it presses nothing below.
    virtual bool OnGrab(const UiPointer&) { return false; }
    /// The pointer has moved further than a tap does. False leaves the press alone.
    virtual bool OnDragBegin(const UiPointer&) { return true; }
    /// In every frame of the drag.
    virtual void OnDrag(const UiPointer&) {}
    virtual void OnDragEnd(const UiPointer&) {}

protected:
    ~DragHandler() = default;
};

/// A component that hears the wheel while the mouse is over something at or below its object.
class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace ludo
