/*
 * Translates SDL events into the engine's own and posts them to `Input`. `Post` sorts them by
 * type: keys go through `PostKey`, the mouse through `PostMouse` and touches through `PostFinger`.
 * Positions leave here in screen pixels with y counted from the bottom, whereas SDL counts from
 * the top. The one state kept between events is the table of fingers that are down. Memory that
 * SDL hands over with an event is freed here.
 */
#include "engine/platform/system_events.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/platform/input.h"

namespace ludo {
namespace {

using Action = PointerEvent::Action;

std::optional<Key> Shortcut(SDL_Scancode place, SDL_Keycode code) {
    // On a layout without Latin letters a shortcut stays where it is on a US keyboard.
    if (code > SDLK_DELETE && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        // With a Cyrillic layout the key in the place of C has a code far above `SDLK_DELETE`. Its
        // place is 2 after A, so the code becomes that of "c" and the result is `Copy`. Latin
        // layouts keep their own letters.
        code = SDLK_a + (place - SDL_SCANCODE_A);
    }
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c:
        case SDLK_INSERT: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        default: return std::nullopt;
    }
}

std::optional<Key> EditingKey(SDL_Keycode code, bool shift) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        // Shift+Delete and Shift+Insert are the older keys for cut and paste; their partner
        // Ctrl+Insert is in `Shortcut`.
        case SDLK_DELETE: return shift ? Key::Cut : Key::Delete;
        case SDLK_INSERT: return shift ? std::optional(Key::Paste) : std::nullopt;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_ESCAPE:
        // The back key of a phone acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        default: return std::nullopt;
    }
}

void PostKey(const SDL_Keysym& symbol) {
    // Alt belongs to the desktop (Alt+Tab) and to typing (AltGr).
    if (symbol.mod & KMOD_ALT) return;
    const bool shift = symbol.mod & KMOD_SHIFT;
    const bool control = symbol.mod & KMOD_CTRL;
    std::optional<Key> key = control ? Shortcut(symbol.scancode, symbol.sym) : std::nullopt;
    // A Ctrl combination that is no shortcut is tried here too, so Ctrl+Left still posts `Left`
    // with `control` set. Plain letters give no key: their text comes with `SDL_TEXTINPUT`.
    if (!key) key = EditingKey(symbol.sym, shift);
    if (key) Input::Post(Keystroke{.key = *key, .shift = shift, .control = control});
}

void PostMouse(Action action, Vec2i points, Vec2 pixelsPerPoint) {
    // Half a point is added to aim at the middle of the point. With 2 pixels per point and a
    // screen 1080 high, (10, 20) becomes (21, 41) from the top and (21, 1039) from the bottom.
    const Vec2 fromTop = (Vec2{points} + 0.5f) * pixelsPerPoint;
    Input::Post(PointerEvent{action, Pointer::MouseId, {fromTop.x, Screen::Size().y - fromTop.y}});
}

}  // namespace

void SystemEvents::Post(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEMOTION: PostMouse(Action::Move, {event.motion.x, event.motion.y}, pixelsPerPoint); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons post nothing.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostMouse(event.button.state == SDL_PRESSED ? Action::Down : Action::Up, {event.button.x, event.button.y},
                      pixelsPerPoint);
            break;
        case SDL_MOUSEWHEEL: Input::Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: PostFinger(event.tfinger); break;
        case SDL_KEYDOWN: PostKey(event.key.keysym); break;
        case SDL_TEXTINPUT: Input::Post(Keystroke{.text = event.text.text}); break;
        case SDL_TEXTEDITING: Input::Post(Composition{event.edit.text, std::max(event.edit.start, 0)}); break;
        case SDL_TEXTEDITING_EXT:
            Input::Post(Composition{event.editExt.text, std::max(event.editExt.start, 0)});
            // The extended event carries an allocated string that the receiver has to free, unlike
            // the fixed buffer of `SDL_TEXTEDITING`.
            SDL_free(event.editExt.text);
            break;
        case SDL_DROPFILE:
            Input::Post(FileDropEvent{event.drop.file});
            SDL_free(event.drop.file);
            break;
        // Dropped text is not used, but its memory must be freed all the same.
        case SDL_DROPTEXT: SDL_free(event.drop.file); break;
        // Leaving the foreground on a phone counts as losing the focus on a desktop.
        case SDL_APP_WILLENTERBACKGROUND: Input::Post(FocusEvent{false}); break;
        case SDL_APP_DIDENTERFOREGROUND: Input::Post(FocusEvent{true}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post(FocusEvent{false});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Post(FocusEvent{true});
            break;
        default: break;
    }
}

void SystemEvents::PostFinger(const SDL_TouchFingerEvent& finger) {
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    auto slot = std::ranges::find(fingers, std::optional<std::int64_t>(finger.fingerId));
    if (slot == fingers.end()) {
        // A move or lift of a finger whose landing was not recorded has no id and is dropped.
        if (finger.type != SDL_FINGERDOWN) return;
        // The lowest free index is reused, which keeps our ids small. Fingers 71 and 72 get 0 and
        // 1; if 71 lifts, the next finger gets 0 while 72 keeps 1.
        slot = std::ranges::find(fingers, std::optional<std::int64_t>());
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = finger.fingerId;
    }
    const Action action = finger.type == SDL_FINGERDOWN ? Action::Down
                          : finger.type == SDL_FINGERUP ? Action::Up
                                                        : Action::Move;
    const int id = static_cast<int>(slot - fingers.begin());
    // SDL gives finger positions as fractions of the window, so they need no `pixelsPerPoint`:
    // 0.25 from the top of 1080 pixels is 810 from the bottom.
    Input::Post(PointerEvent{action, id, Vec2{finger.x, 1 - finger.y} * Screen::Size()});
    // Freed last, since the lift itself still needs the id.
    if (action == Action::Up) slot->reset();
}

}  // namespace ludo
