/*
 * Follows one pointer from frame to frame and tells handlers of entering, pressing, dragging,
 * releasing and clicking. Route takes the steps in a fixed order: press, drag, hover, release, so
 * a press and release within one frame are both handled. Which objects are hovered, pressed and
 * dragged is remembered between frames, and Release compares the first two to decide on a click.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/text_field.h"
#include "engine/canvas/ui.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace ludo {
namespace {

/// In pixels: how far a tap may wander, which is more on a dense screen.
float DragThreshold() {
    // At 300 dots per inch this gives 18 pixels; at 96 the inches come to under 6, so 10 applies.
    constexpr float LeastPixels = 10, Inches = 0.06f;
    return std::max(LeastPixels, Screen::Dpi() * Inches);
}

}  // namespace

PointerRouter::Audience::Audience(Object* target) : object(target) {
    if (!target) return;
    for (Component* each : target->Components()) {
        if (dynamic_cast<PointerHandler*>(each) && each->ActiveAndEnabled()) handlers.emplace_back(each);
    }
}

void PointerRouter::Tell(const Audience& audience, void (PointerHandler::*callback)(const UiPointer&)) const {
    for (const Ref<Component>& each : audience.handlers) {
        // A callback may destroy a later handler, so each is tested just before its turn.
        if (each) Log::Guarded(each->Owner().Name(), [&] { (dynamic_cast<PointerHandler&>(*each).*callback)(event); });
    }
}

template <class Call>
void PointerRouter::TellDragged(Call call) const {
    if (dragged) Log::Guarded(dragged->Owner().Name(), [&] { call(dynamic_cast<DragHandler&>(*dragged)); });
}

void PointerRouter::Route(const Pointer& pointer) {
    actedOnUi.reset();
    if (pointer.pressed) {
        // A press that is still open has missed its release, and ends as cancelled before the new
        // one starts.
        Release(true);
        event.position = event.pressPosition = pointer.pressPosition;
        Object* hit = Ui::HitAt(event.position);
        actedOnUi = hit != nullptr;
        Press(hit);
    }

    event.position = pointer.position;
    // Stays set until the next press, so wandering back to the start does not undo it.
    moved |= Length(event.position - event.pressPosition) > DragThreshold();
    Drag();
    Object* hit = Ui::HitAt(event.position);
    // The hover stays with the pressed object during a drag; if the drag cancelled that press,
    // nothing is hovered.
    Hover(dragging ? pressed.object.Get() : TargetUnder(hit));

    if (!pointer.released) return;
    actedOnUi = actedOnUi.value_or(false) || hit;
    Release(pointer.cancelled);
    if (pointer.IsTouch()) Hover(nullptr);
}

void PointerRouter::Abandon() {
    Release(true);
    Hover(nullptr);
}

void PointerRouter::Press(Object* hit) {
    moved = false;
    Object* target = hit ? Ui::HandlerOf(*hit) : nullptr;
    if (TextField* field = TextField::Current(); field && &field->Owner() != target) field->Unfocus();

    dragged = FindHandler<DragHandler>(hit);
    // A handler that grabs the press leaves no target, so nothing is hovered or pressed either.
    TellDragged([&](DragHandler& handler) { target = handler.OnGrab(event) ? nullptr : target; });
    Hover(target);
    pressed = Audience{target};
    Tell(pressed, &PointerHandler::OnPointerDown);
}

void PointerRouter::Drag() {
    if (!dragged || !moved) return;
    if (!dragging) {
        TellDragged(
            [&](DragHandler& handler) { dragging = dragged->ActiveAndEnabled() && handler.OnDragBegin(event); });
        // A refused drag is not offered again until the next press, and the press goes on as a
        // tap.
        if (!dragging) dragged = nullptr;
        if (dragging && pressed.object.Get() != &dragged->Owner()) CancelPress();
    }
    TellDragged([&](DragHandler& handler) { handler.OnDrag(event); });
}

Object* PointerRouter::TargetUnder(Object* hit) const {
    // A key that sinks away from under a resting finger is still the one that is pressed.
    if (Object* held = pressed.object.Get(); held && !moved) {
        const std::optional<Rect> visible = Ui::VisibleRect(*held);
        // Inside its rectangle the usual search decides, so an object lying over the held one can
        // still take the hover.
        if (visible && !visible->Contains(event.position)) return held;
    }
    return hit ? Ui::HandlerOf(*hit) : nullptr;
}

void PointerRouter::Hover(Object* target) {
    if (hovered.object.Get() == target) return;
    // The new audience is in place before the old one hears of its exit, so a callback that leads
    // back here finds the new state.
    Tell(std::exchange(hovered, Audience{target}), &PointerHandler::OnPointerExit);
    Tell(hovered, &PointerHandler::OnPointerEnter);
}

void PointerRouter::CancelPress() {
    event.cancelled = true;
    Tell(std::exchange(pressed, {}), &PointerHandler::OnPointerUp);
    event.cancelled = false;
}

void PointerRouter::Release(bool cancelled) {
    event.cancelled = cancelled;
    const Audience released = std::exchange(pressed, {});
    Tell(released, &PointerHandler::OnPointerUp);

    const Object* object = released.object.Get();
    // OnPointerUp may have hidden or doomed the object, so that is checked only after it has run.
    if (object && !cancelled && !dragging && released.object == hovered.object && object->ActiveInHierarchy() &&
        !object->Doomed()) {
        Tell(released, &PointerHandler::OnClick);
    }
    // The cancelled mark is still set for OnDragEnd, where ScrollView uses it to drop its speed.
    if (std::exchange(dragging, false)) TellDragged([&](DragHandler& handler) { handler.OnDragEnd(event); });
    dragged = nullptr;
    event.cancelled = false;
}

}  // namespace ludo
