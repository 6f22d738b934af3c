/*
 * Scrolls a content rectangle inside its window, with the content's own y position as the only
 * record of the offset. While a drag is on, OnDrag moves the content and measures its velocity,
 * and LateUpdate stands aside; afterwards LateUpdate carries the velocity on, or springs back from
 * past an end. ScrollTo ends both kinds of movement.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layouts.h"
#include "engine/canvas/mask.h"
#include "engine/core/clock.h"

namespace ludo {
namespace {

// Speeds are units a second.
constexpr float SpeedLeftAfterASecond = 0.135f;
// Slowing by a share never reaches zero, so below this speed the list is stopped outright.
constexpr float RestingSpeed = 4;
/// A press on a list that moves faster than this only stops it.
constexpr float CatchingSpeed = 200;
/// How quickly the measured speed follows the finger's.
constexpr float SpeedSmoothing = 20;
/// The share of a pull past the end that the list follows at first.
constexpr float Give = 0.55f;
constexpr float SettledOvershoot = 0.1f;

/// How far a pull past the end moves the list: ever less, and never the window's whole height.
float Resisted(float pull, float window) {
    // In a window of 400, a pull of 100 moves the list by 48 and one of 400 by 142.
    return pull * Give * window / (std::abs(pull) * Give + window);
}

// The inverse of Resisted: in a window of 400, an overshoot of 48 comes from a pull of about 100.
// The lower bound of 1 keeps the divisor above zero when the overshoot reaches the window's
// height.
float PullFor(float overshoot, float window) {
    return overshoot * window / (Give * std::max(window - std::abs(overshoot), 1.f));
}

}  // namespace

ScrollView& ScrollView::Create(UiObject parent, std::string name, std::string contentName, ScrollOptions options) {
    Object& window = Image::Create(parent, std::move(name), Color::Clear).Owner();
    window.Add<RectMask>();
    UiRect& content = UiRect::Create(window, std::move(contentName)).PinAcrossTop(0, 0);
    content.Owner().Add<HeightFitter>();
    return window.Add<ScrollView>(content, options);
}

float ScrollView::Range() const {
    return std::max(content->Height() - Area().Height(), 0.f);
}

void ScrollView::ScrollTo(float offset) {
    // Range depends on the content's height, so without this a scroll to the bottom just after
    // adding rows would stop at the old end.
    Layouts::RunDue();
    velocity = 0;
    drag.reset();
    SetOffset(Clamp(offset, 0, Range()));
}

void ScrollView::ScrollToBottom() {
    ScrollTo(std::numeric_limits<float>::max());
}

void ScrollView::SetOffset(float offset) {
    content->SetPosition({content->Position().x, offset});
}

void ScrollView::OnDisable() {
    Widget::OnDisable();
    velocity = 0;
    drag.reset();
}

void ScrollView::LateUpdate() {
    const float delta = Clock::RealDelta();
    if (!content || drag || delta <= 0) return;
    if (const float overshoot = Overshoot(Offset()); overshoot != 0 && options.elasticity > 0) {
        Vec3 spring{velocity, 0, 0};
        const float left = SmoothDamp({overshoot, 0, 0}, {}, spring, options.elasticity, delta).x;
        const bool settled = std::abs(left) < SettledOvershoot;
        velocity = settled ? 0 : spring.x;
        // Counted from the nearer end: with a range of 500, an offset of 540 and 30 left, the list
        // goes to 530.
        SetOffset(Clamp(Offset(), 0, Range()) + (settled ? 0 : left));
    } else if (velocity != 0) {
        // The power of delta makes the slowing independent of the frame rate: half a second leaves
        // about 37% of the speed.
        velocity *= std::pow(SpeedLeftAfterASecond, delta);
        if (std::abs(velocity) < RestingSpeed) velocity = 0;
        SetOffset(Offset() + velocity * delta);
    }
}

// Inertia in LateUpdate is not clamped, so a list without elasticity can run past its end until
// this puts it back.
void ScrollView::KeepInRange() {
    if (!content || options.elasticity > 0 || Overshoot(Offset()) == 0) return;
    velocity = 0;
    SetOffset(Clamp(Offset(), 0, Range()));
}

bool ScrollView::OnGrab(const UiPointer&) {
    return std::abs(std::exchange(velocity, 0)) > CatchingSpeed;
}

bool ScrollView::OnDragBegin(const UiPointer& pointer) {
    // A second finger cannot take over a drag, and a list with nowhere to go leaves the press to
    // what lies below.
    if (!content || drag || Area().Height() <= 0 || (Range() == 0 && options.elasticity <= 0)) return false;
    // An overshoot is turned back into the pull behind it, so that catching a list in mid-spring
    // does not make it jump.
    const float pulledOffset = Clamp(Offset(), 0, Range()) + PullFor(Overshoot(Offset()), Area().Height());
    drag = Drag{pointer.id, Area().ScreenToLocal(pointer.pressPosition).y, pulledOffset};
    return true;
}

void ScrollView::OnDrag(const UiPointer& pointer) {
    if (!content || !drag || drag->pointer != pointer.id) return;
    const float pulled = drag->startOffset + Area().ScreenToLocal(pointer.position).y - drag->startY;
    float offset = Clamp(pulled, 0, Range());
    if (options.elasticity > 0 && pulled != offset) offset += Resisted(pulled - offset, Area().Height());
    if (const float delta = Clock::RealDelta(); delta > 0) {
        // Must come before SetOffset, as Offset() still gives the last frame's place here. At 60
        // frames a second, each frame takes over 28% of the new speed.
        velocity = Lerp(velocity, (offset - Offset()) / delta, 1 - std::exp(-SpeedSmoothing * delta));
    }
    SetOffset(offset);
}

void ScrollView::OnDragEnd(const UiPointer& pointer) {
    if (!drag || drag->pointer != pointer.id) return;
    drag.reset();
    if (pointer.cancelled) velocity = 0;
}

void ScrollView::OnWheel(Vec2 notches) {
    // ScrollTo clamps, so the wheel does not pull even an elastic list past its ends.
    if (content && !drag) ScrollTo(Offset() - notches.y * options.sensitivity);
}

}  // namespace ludo
