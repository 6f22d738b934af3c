#pragma once

#include <functional>

#include "engine/canvas/drawable.h"
#include "engine/canvas/pointer_handler.h"

namespace ludo {

/// What a button multiplies its drawable's colour by.
struct ButtonTints {
    Color normal = Color::White;
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeSeconds = 0.1f;

    /// For a button that shows nothing of its state.
    static constexpr ButtonTints None() { return {Color::White, Color::White, Color::White, Color::White, 0}; }
};

/// Makes its object a key: `image.Owner().Add<Button>([this] { Close(); })`, or `Button::On(image, ...)`.
/// It tints the Drawable of its object.
class Button final : public Widget, public PointerHandler, public Instances<Button> {
public:
    /// The object's button, added when it has none, with this as its click.
    static Button& On(UiObject object, std::function<void()> click);

    explicit Button(std::function<void()> click = {}) : onClick(std::move(click)) {}

    /// False as well under a Group that is not interactable. It still keeps taps from what lies behind it.
    bool Interactable() const;
    Button& SetInteractable(bool value);
    bool Pressed() const { return presses > 0; }

    /// It may destroy the button, or replace itself.
    std::function<void()> onClick;
    ButtonTints tints;

private:
    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerEnter(const UiPointer&) override;
    void OnPointerExit(const UiPointer&) override;
    void OnPointerDown(const UiPointer&) override;
    void OnPointerUp(const UiPointer&) override;
    void OnClick(const UiPointer&) override;

    Color WantedTint() const;

    Ref<Drawable> target;
    Color fadeFrom = Color::White;
    std::optional<Color> fadeTo;
    float faded = 1;
    int presses = 0;
    int pointersOver = 0;
    bool interactable = true;
};

}  // namespace ludo
