#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace ludo {

/// The mouse (its left button) or one finger, in this frame. Positions are pixels from the bottom left.
/// `pressed` and `released` can both hold, press first; a further press always waits for the next frame.
struct Pointer {
    /// The mouse's `id`. Fingers have ids from 0.
    static constexpr int MouseId = -1;

    int id = MouseId;
    Vec2 position{};
    /// The movement during this frame.
    Vec2 delta{};
    /// Where the current or last press began.
    Vec2 pressPosition{};
    /// Held at the end of this frame.
    bool down = false;
    /// Went down in this frame.
    bool pressed = false;
    /// Came up in this frame.
    bool released = false;
    /// With `released`: the press was taken away (the window lost the focus) and is no click.
    bool cancelled = false;

    bool IsTouch() const { return id != MouseId; }
};

/// The keys that edit text. The shortcuts (Ctrl+A, Ctrl+C, Shift+Insert...) arrive as what they mean.
enum class Key {
    Text,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Enter,
    Tab,
    Escape,
    SelectAll,
    Copy,
    Cut,
    Paste
};

/// One key press (held keys repeat), or with `Key::Text` a piece of typed text.
struct Keystroke {
    Key key = Key::Text;
    std::string text;
    bool shift = false;
    bool control = false;
};

struct PointerEvent {
    enum class Action { Down, Move, Up };
    Action action = Action::Move;
    int id = Pointer::MouseId;
    Vec2 position{};
};

struct WheelEvent {
    Vec2 notches{};
};

/// The input method's unfinished text; empty when it has none.
struct Composition {
    std::string text;
    /// The caret within `text`, in code points.
    int caret = 0;
};

struct FocusEvent {
    bool focused = true;
};

/// A file was dropped on the window. It goes to the `Bridge`.
struct FileDropEvent {
    std::filesystem::path file;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, Keystroke, Composition, FocusEvent, FileDropEvent>;

/// Where text is being typed, in pixels from the bottom left: the input method shows its candidates beside it.
struct TextCaret {
    Vec2 foot{};
    float height = 0;
    bool operator==(const TextCaret&) const = default;
};

/// What the player did in this frame. It stays the same from one `BeginFrame` to the next.
namespace Input {

/// Queues an event. The window and the test driver both come through here.
void Post(InputEvent event);
/// Starts a frame with the queued events. Those that would hide an earlier one, such as the second click of a
/// quick pair, or whose order against it would be lost, are left for the next frame.
void BeginFrame();
/// Some posted events have not been seen by a frame yet.
bool HasQueuedEvents();
/// Back to the state at start-up.
void Reset();

const Pointer& Mouse();
/// The fingers that are down or came up in this frame, oldest first.
std::span<const Pointer> Touches();
/// The mouse or the first finger of the latest gesture, whichever was used last.
const Pointer& CurrentPointer();
/// Wheel notches in this frame; y is positive away from the player, x to the right.
Vec2 Wheel();
/// The player has a touch screen: the system reports one, or a finger has touched since start-up. A touchpad is none.
/// Without it, the player has only a mouse.
bool TouchScreen();
/// The window tells whether the system reports a touch screen.
void SetSystemTouchScreen(bool present);

/// Keys and typed text, in the order they came.
std::span<const Keystroke> Keystrokes();
const Composition& Composing();
/// A text field calls this with its caret while it is edited and with none afterwards. The input method (and on a
/// phone the keyboard) is on only in between.
void SetTextCaret(std::optional<TextCaret> caret);
const std::optional<TextCaret>& GetTextCaret();

bool Focused();
/// The window lost the focus, or the app was paused, in this frame.
bool FocusLost();

}  // namespace Input

}  // namespace ludo
