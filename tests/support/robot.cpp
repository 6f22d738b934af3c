/*
 * Turns requests such as "tap this text" into input events and engine frames. Aim finds a point,
 * on the canvas or through the main camera, and checks that a tap there would reach its target;
 * TapAt and Drag then send touches. Touches and keystrokes go through Deliver, which posts the
 * event and steps the engine until the input queue is empty, so callers see the state after the
 * event was handled. Waiting is built on WaitUntil, which steps frames against the game clock.
 */
#include "support/robot.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <fmt/ranges.h>

#include "engine/canvas/label.h"
#include "engine/core/collider.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/utf.h"
#include "engine/platform/image_codec.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace ludo {
namespace {

/// A tap at `point` goes to the object, to a part of it, to the key or plate that carries it, or to nothing at all.
bool ReachesOnCanvas(Object& object, Vec2 point) {
    Object* hit = Ui::HitAt(point);
    if (!hit || hit->IsUnder(object) || object.IsUnder(*hit)) return true;
    Object* handler = Ui::HandlerOf(object);
    // Two objects without a handler do not count as sharing one, hence the null check.
    return handler && handler == Ui::HandlerOf(*hit);
}

// Aims at the collider's centre, else at the middle of the renderer's bounds, else at the object's
// position. A point behind the camera, outside its picture or under the canvas gives none.
std::optional<Vec2> AimInWorld(Object& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;

    const auto* collider = object.GetInChildren<Collider>();
    const auto* renderer = object.GetInChildren<Renderer>();
    const Vec3 middle = collider   ? collider->Owner().PointToWorld(collider->center)
                        : renderer ? renderer->WorldBounds().Center()
                                   : object.Position();
    const Vec3 seen = camera->WorldToScreen(middle);
    if (seen.z <= 0 || !camera->PixelRect().Contains(seen) || Ui::Covers(seen)) return std::nullopt;

    // Without a collider no ray could hit the object, so the checks above have to do.
    if (!collider) return seen;
    for (const RayHit& hit : RaycastAll(camera->ScreenRay(seen))) {
        if (hit.object->IsUnder(object)) return seen;
        // What cannot be seen, such as the walls of the die's tray, hides nothing.
        if (hit.object->GetInChildren<Renderer>()) break;
    }
    return std::nullopt;
}

}  // namespace

void Robot::Frames(int count) {
    // The hook gets the nominal length, but the engine steps by what the hook returns.
    for (int i = 0; i < count; ++i) engine.Step(beforeFrame ? beforeFrame(frameSeconds) : frameSeconds);
}

void Robot::Wait(double seconds) {
    // The condition never holds, so the whole time runs out, and the false result is expected.
    std::ignore = WaitUntil(seconds, [] { return false; });
}

bool Robot::WaitUntil(double seconds, const std::function<bool()>& holds) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // 1e-9 keeps a rounding error in the summed frame lengths from adding a frame.
    for (const double end = Clock::Now() + seconds - 1e-9; !holds(); Frames()) {
        if (Clock::Now() >= end) return false;
    }
    return true;
}

void Robot::WaitFor(std::string_view text, double seconds) {
    const auto holdsText = [&](const VisibleLabel& each) {
        return Contains(each.text, text) || (sourceText && Contains(sourceText(*each.label), text));
    };
    const auto shown = [&] { return std::ranges::any_of(Ui::VisibleLabels(), holdsText); };
    if (WaitUntil(seconds, shown)) return;

    // Frames do not wait for what a server pushes, so on a busy machine the game's time can run out before it comes.
    constexpr int LateFrames = 20;
    // This grants at least two more seconds of real time (20 x 100 ms) but only 20 frames of game
    // time.
    for (int frame = 0; frame < LateFrames; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
        Frames();
        if (shown()) return;
    }
    throw RobotError(fmt::format("no label shows \"{}\"; on screen: {}", text, fmt::join(Texts(), " | ")));
}

void Robot::Tap(std::string_view what) {
    TapAt(Aim(what));
}

void Robot::Tap(Object& object) {
    const std::optional<Vec2> point = Aim(object);
    if (!point) throw RobotError(fmt::format("\"{}\" is off screen or covered", object.Name()));
    TapAt(*point);
}

void Robot::TapAt(Vec2 point) {
    Touch(PointerEvent::Action::Down, 0, point);
    Touch(PointerEvent::Action::Up, 0, point);
}

Vec2 Robot::Aim(std::string_view what) const {
    bool exists = false;
    const std::vector<VisibleLabel> labels = Ui::VisibleLabels();
    // The labels come back to front, so the reversed walk meets the topmost first. One that a tap
    // would not reach is only noted in `exists`, and the search goes on to lower labels and then
    // to object names.
    for (const VisibleLabel& each : labels | std::views::reverse) {
        if (each.text != what && !(sourceText && sourceText(*each.label) == what)) continue;
        if (ReachesOnCanvas(each.label->Owner(), each.rect.Center())) return each.rect.Center();
        exists = true;
    }

    std::optional<Vec2> point;
    for (Object* root : Scene::Roots()) {
        root->Walk([&](Object& each) {
            // Once a point is found, the remaining visits do nothing. An object that cannot be
            // reached leaves `point` empty, so a later one of the same name still gets its turn.
            if (point || each.Name() != what || !each.ActiveInHierarchy()) return;
            exists = true;
            point = Aim(each);
        });
    }
    if (point) return *point;
    throw RobotError(
        exists ? fmt::format("\"{}\" is off screen, or something else would take the tap", what)
               : fmt::format("nothing shows or is named \"{}\"; on screen: {}", what, fmt::join(Texts(), " | ")));
}

std::optional<Vec2> Robot::Aim(Object& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    if (!object.Get<UiRect>()) return AimInWorld(object);
    const std::optional<Rect> rect = Ui::VisibleRect(object);
    return rect && ReachesOnCanvas(object, rect->Center()) ? std::optional{rect->Center()} : std::nullopt;
}

void Robot::Touch(PointerEvent::Action action, int finger, Vec2 point) {
    Deliver(PointerEvent{action, finger, point});
}

void Robot::Drag(Vec2 from, Vec2 to, double seconds) {
    // At 1/60 s a frame, the default 0.3 s makes 18 moves; a drag of no duration still makes one.
    // The last move lands on `to` before the finger lifts.
    const int steps = std::max(1, RoundToInt(seconds / frameSeconds));
    Touch(PointerEvent::Action::Down, 0, from);
    for (int i = 1; i <= steps; ++i) Touch(PointerEvent::Action::Move, 0, Lerp(from, to, 1.f * i / steps));
    Touch(PointerEvent::Action::Up, 0, to);
}

void Robot::Type(std::string text) {
    Deliver(Keystroke{.text = std::move(text)});
}

void Robot::Press(Key key) {
    Deliver(Keystroke{.key = key});
}

void Robot::Resize(int width, int height) {
    engine.Resize(width, height);
    Frames(2);
}

void Robot::Deliver(InputEvent event) {
    Input::Post(std::move(event));
    // At least one frame runs even if the queue is already empty.
    do Frames();
    while (Input::HasQueuedEvents());
}

bool Robot::Shows(std::string_view text) {
    return std::ranges::any_of(Ui::VisibleLabels(), [&](const auto& each) { return Contains(each.text, text); });
}

std::vector<std::string> Robot::Texts() {
    std::vector<std::string> texts;
    for (VisibleLabel& each : Ui::VisibleLabels()) texts.push_back(std::move(each.text));
    return texts;
}

void Robot::Shot(const std::filesystem::path& file) {
    std::ofstream out{file, std::ios::binary};
    // The flush comes before the check, so that a failure to write buffered bytes is noticed too,
    // as is a file that did not open.
    out << EncodePng(engine.Screenshot()) << std::flush;
    if (!out) throw RobotError("cannot write " + file.string());
}

}  // namespace ludo
