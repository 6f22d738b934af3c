/*
 * Tints a drawable by pointer state and runs a callback on click. The pointer events just keep
 * counts; LateUpdate derives the wanted tint afresh from them, so a change made through
 * SetInteractable or a group shows without being announced.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/group.h"
#include "engine/core/clock.h"

namespace ludo {

Button& Button::On(UiObject object, std::function<void()> click) {
    auto& button = object->GetOrAdd<Button>();
    button.onClick = std::move(click);
    return button;
}

bool Button::Interactable() const {
    return interactable && Group::AllowsInput(Owner());
}

Button& Button::SetInteractable(bool value) {
    interactable = value;
    return *this;
}

void Button::OnDisable() {
    Widget::OnDisable();
    fadeTo.reset();
    if (target) target->SetTint(Color::White);
}

Color Button::WantedTint() const {
    if (!Interactable()) return tints.disabled;
    // Tested before the press, so a pointer held down but dragged off shows the normal tint.
    if (pointersOver == 0) return tints.normal;
    return Pressed() ? tints.pressed : tints.highlighted;
}

void Button::LateUpdate() {
    if (!target) target = Owner().Get<Drawable>();
    if (!target) return;
    if (const Color wanted = WantedTint(); fadeTo != wanted) {
        // A button that has just appeared shows its state at once.
        fadeFrom = fadeTo ? target->Tint() : wanted;
        fadeTo = wanted;
        faded = 0;
    }
    // A fade time of 0 skips the division and finishes at once.
    faded = tints.fadeSeconds > 0 ? std::min(faded + Clock::RealDelta() / tints.fadeSeconds, 1.f) : 1;
    target->SetTint(faded < 1 ? Lerp(fadeFrom, *fadeTo, faded) : *fadeTo);
}

void Button::OnPointerEnter(const UiPointer&) {
    // A count, not a flag: with two pointers over it, one may leave and the button stays
    // highlighted.
    ++pointersOver;
}

void Button::OnPointerExit(const UiPointer&) {
    --pointersOver;
}

void Button::OnPointerDown(const UiPointer&) {
    ++presses;
}

void Button::OnPointerUp(const UiPointer&) {
    --presses;
}

void Button::OnClick(const UiPointer&) {
    if (!onClick || !Interactable()) return;
    const std::function<void()> click = onClick;  // It may replace itself.
    click();
}

}  // namespace ludo
