/*
 * Collects posted events in a queue and folds them into one state per frame, which the getters
 * then read. `BeginFrame` first clears what belonged to the last frame, then takes events from the
 * front until one asks to wait. That event and all behind it stay queued, so their order is kept.
 * Getters that return references or spans point into the shared state.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/platform/bridge.h"

namespace ludo::Input {
namespace {

using Action = PointerEvent::Action;

// Position, press position and `down` carry over, so a held pointer stays held without new events.
void StartFrame(Pointer& pointer) {
    pointer.delta = {};
    pointer.pressed = pointer.released = pointer.cancelled = false;
}

// A pointer that is already up is left alone, so a loss of focus makes no release without a press.
void Cancel(Pointer& pointer) {
    if (!pointer.down) return;
    pointer.down = false;
    pointer.released = pointer.cancelled = true;
}

/// Each `Take` folds an event into the frame, or gives false when the event has to wait for the next one.
struct State {
    // A finger that came up stays listed for the rest of its frame and is dropped here. Clearing
    // these flags also removes every reason to wait, so each frame takes at least one queued
    // event.
    void StartFrame() {
        std::erase_if(touches, [](const Pointer& touch) { return !touch.down; });
        for (Pointer& touch : touches) Input::StartFrame(touch);
        Input::StartFrame(mouse);
        Input::StartFrame(firstFinger);
        wheel = {};
        keystrokes.clear();
        focusLost = typingMayMove = false;
    }

    bool Take(const PointerEvent& event) {
        // What was typed belongs to the field that this press may be leaving.
        if (event.action == Action::Down && !keystrokes.empty()) return false;
        Pointer* pointer = PointerOf(event);
        if (!pointer) return true;
        // After a release, this pointer's later events wait. For Down, Up, Down, the first frame
        // shows one press and release, and the second Down opens the next.
        if (pointer->released) return false;

        // Several moves in a frame add up. A press sets the sum back to zero, as a new finger
        // starts at the origin and would otherwise seem to jump from there.
        pointer->delta += event.position - pointer->position;
        pointer->position = event.position;
        if (event.action == Action::Down && !pointer->down) {
            pointer->down = pointer->pressed = typingMayMove = true;
            pointer->pressPosition = event.position;
            pointer->delta = {};
        } else if (event.action == Action::Up && pointer->down) {
            pointer->down = false;
            pointer->released = typingMayMove = true;
        }
        NoteUse(*pointer);
        return true;
    }

    bool Take(const WheelEvent& event) {
        wheel += event.notches;
        // The wheel counts as use of the mouse, unless fingers are still listed.
        usingTouch = usingTouch && !touches.empty();
        return true;
    }

    // After Tab, a following "a" waits for the next frame, when the focus may have moved to
    // another field. Typed text also ends the unfinished composition.
    bool Take(const Keystroke& stroke) {
        if (typingMayMove) return false;
        typingMayMove = stroke.key == Key::Enter || stroke.key == Key::Tab || stroke.key == Key::Escape;
        if (stroke.key == Key::Text) composition = {};
        keystrokes.push_back(stroke);
        return true;
    }

    bool Take(const Composition& next) {
        if (typingMayMove) return false;
        composition = next;
        return true;
    }

    // The releases may never arrive once the focus is gone, so everything held is cancelled here.
    bool Take(const FocusEvent& event) {
        if (focused && !event.focused) {
            focusLost = true;
            composition = {};
            Cancel(mouse);
            Cancel(firstFinger);
            for (Pointer& touch : touches) Cancel(touch);
        }
        focused = event.focused;
        return true;
    }

    bool Take(const FileDropEvent& event) {
        // This calls the bridge at once, from within `BeginFrame`.
        Bridge::Current().OnFileDropped(event.file);
        return true;
    }

    /// None for a finger that is not down, as after a loss of focus.
    Pointer* PointerOf(const PointerEvent& event) {
        if (event.id == Pointer::MouseId) return &mouse;
        if (const auto known = std::ranges::find(touches, event.id, &Pointer::id); known != touches.end())
            return &*known;
        // Adding a finger can move the others in memory, so the pointer is good only for the event
        // at hand. A move or release of an unknown finger is dropped.
        return event.action == Action::Down ? &touches.emplace_back(Pointer{.id = event.id}) : nullptr;
    }

    // `firstFinger` is a copy, so it outlasts its entry in `touches`. A second finger added while
    // the first is listed does not replace it; the copy follows its own id until that finger comes
    // up.
    void NoteUse(const Pointer& pointer) {
        fingerSeen = fingerSeen || pointer.IsTouch();
        usingTouch = pointer.IsTouch() || (usingTouch && !touches.empty());
        if (!pointer.IsTouch()) return;
        const bool beginsGesture = pointer.pressed && touches.size() == 1;
        if (beginsGesture || (firstFinger.down && pointer.id == firstFinger.id)) firstFinger = pointer;
    }

    std::deque<InputEvent> queue;
    Pointer mouse;
    std::vector<Pointer> touches;
    Pointer firstFinger;
    bool usingTouch = false;
    bool fingerSeen = false;
    Vec2 wheel{};
    std::vector<Keystroke> keystrokes;
    Composition composition;
    std::optional<TextCaret> caret;
    /// Something in this frame may give another field the focus, so further typing waits until it has.
    bool typingMayMove = false;
    bool focused = true;
    bool focusLost = false;
};

State state;
// Not part of the state: the window reports it once, and it outlives a reset.
bool systemTouchScreen = false;

}  // namespace

void Post(InputEvent event) {
    state.queue.push_back(std::move(event));
}

void BeginFrame() {
    state.StartFrame();
    const auto take = [](const auto& event) { return state.Take(event); };
    while (!state.queue.empty() && std::visit(take, state.queue.front())) state.queue.pop_front();
}

bool HasQueuedEvents() {
    return !state.queue.empty();
}

void Reset() {
    // Queued events, the caret and `fingerSeen` go too.
    state = {};
}

const Pointer& Mouse() {
    return state.mouse;
}

std::span<const Pointer> Touches() {
    return state.touches;
}

const Pointer& CurrentPointer() {
    return state.usingTouch ? state.firstFinger : state.mouse;
}

Vec2 Wheel() {
    return state.wheel;
}

bool TouchScreen() {
    return systemTouchScreen || state.fingerSeen;
}

void SetSystemTouchScreen(bool present) {
    systemTouchScreen = present;
}

std::span<const Keystroke> Keystrokes() {
    return state.keystrokes;
}

const Composition& Composing() {
    return state.composition;
}

void SetTextCaret(std::optional<TextCaret> caret) {
    state.caret = caret;
    // Without a field being edited, unfinished text has nowhere to go.
    if (!caret) state.composition = {};
}

const std::optional<TextCaret>& GetTextCaret() {
    return state.caret;
}

bool Focused() {
    return state.focused;
}

bool FocusLost() {
    return state.focusLost;
}

}  // namespace ludo::Input
