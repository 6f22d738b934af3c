#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/ui.h"
#include "engine/engine.h"
#include "engine/platform/input.h"

namespace ludo {

/// The robot could not do what it was asked; the text says why.
class RobotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays whatever runs in a headless Engine as a person would: it reads what is displayed and works through the real
/// input path. Time passes only when it waits. Points are pixels from the bottom left.
class Robot {
public:
    explicit Robot(Engine& played) : engine(played) {}

    // Time

    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until `holds`, for at most that much game time. False when it never did.
    [[nodiscard]] bool WaitUntil(double seconds, const std::function<bool()>& holds);
    /// Runs frames until a visible label contains `text`. Throws RobotError, listing what is shown, when none does.
    void WaitFor(std::string_view text, double seconds = 10);

    // Input. Each call runs the frames that deliver it.

    /// Taps the topmost visible label that shows exactly `what`, or else the object of that name, on a canvas or in
    /// the world. Throws RobotError when there is none, it is off screen or something else would take the tap.
    void Tap(std::string_view what);
    /// Taps this object, under the same conditions.
    void Tap(Object& object);
    void TapAt(Vec2 point);
    /// Where Tap would press, with the same errors.
    Vec2 Aim(std::string_view what) const;
    /// Where Tap would press; none when that would not reach the object.
    static std::optional<Vec2> Aim(Object& object);

    void Touch(PointerEvent::Action action, int finger, Vec2 point);
    /// One finger, evenly from one point to the other.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Type(std::string text);
    void Press(Key key);
    void Resize(int width, int height);

    // Looking

    /// A visible label contains `text`.
    static bool Shows(std::string_view text);
    /// The texts of all visible labels, back to front.
    static std::vector<std::string> Texts();
    /// Draws a frame and writes it as a PNG file. Throws RobotError.
    void Shot(const std::filesystem::path& file);

    /// The length of a frame. A long match can be played in fewer, longer ones.
    double frameSeconds = 1.0 / 60;
    /// Runs before each frame, given its length, and returns the length it is to have.
    std::function<double(double)> beforeFrame;
    /// The text that a label was given before translation. When set, Tap and WaitFor also know a label by that, so
    /// one script plays in any language.
    std::function<std::string(const Label&)> sourceText;

private:
    void Deliver(InputEvent event);

    Engine& engine;
};

}  // namespace ludo
