/*
 * Turns two-finger, wheel and pointer input into one gesture a frame, carrying the state of a
 * press from frame to frame. A two-finger motion goes first and cancels the press, so lifting the
 * last finger afterwards is not a tap.
 */
#include "board/board_gestures.h"

#include "engine/canvas/ui.h"
#include "engine/platform/input.h"

namespace ludo {

BoardGesture BoardGestures::Read() {
    if (const std::optional<OrbitGesture::Motion> motion = twoFingers.Read()) {
        Cancel();
        return {.turn = motion->drag, .zoom = motion->spread};
    }
    BoardGesture gesture{.zoom = WheelZoom()};
    ReadPointer(gesture);
    return gesture;
}

void BoardGestures::ReadPointer(BoardGesture& gesture) {
    const Pointer& pointer = Input::CurrentPointer();
    if (pointer.pressed) {
        pressing = !Ui::IsPointerOver(pointer.id);
        orbiting = !pointer.IsTouch();
        orbitMoved = false;
        if (pressing) gesture.press = pointer.pressPosition;
    } else if (pressing && orbiting) {
        orbitMoved = orbitMoved || Length(pointer.position - pointer.pressPosition) > dragThreshold;
        if (orbitMoved) gesture.turn = pointer.delta;
    }
    // The exchange ends the press on the first frame without the pointer down, so one press gives
    // at most one tap.
    if (pointer.down || !std::exchange(pressing, false)) return;

    const bool clicks = pointer.released && !pointer.cancelled && !orbitMoved;
    if (clicks && !Ui::IsPointerOver(pointer.id)) gesture.tap = pointer.position;
}

}  // namespace ludo
