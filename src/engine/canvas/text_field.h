#pragma once

#include <functional>
#include <string>

#include "engine/canvas/label.h"
#include "engine/canvas/line_editor.h"
#include "engine/canvas/pointer_handler.h"

namespace ludo {

struct Keystroke;
class FieldMarks;

/// One line of typed text, on an object whose Image takes the taps: `plate.Owner().Add<TextField>(text, placeholder)`.
/// The two labels are children of that object, which the caller makes, styles and places. The text label shows what is
/// typed as it stands (whatever subclass it is); the placeholder shows while that is nothing.
///
/// A tap starts editing; Enter, Escape or a press elsewhere ends it, and Tab goes on to the next field.
class TextField final : public Widget, public PointerHandler, public DragHandler, public Instances<TextField> {
public:
    /// The field that is being edited, if any.
    static TextField* Current();

    TextField(Label& text, Label& placeholder) : textLabel(text), placeholderLabel(placeholder) {}

    std::string Text() const;
    /// Keeps what the limit and the digit rule allow. It does not call `onChanged`.
    TextField& SetText(std::string_view value);

    Label& TextLabel() const { return *textLabel; }
    Label& Placeholder() const { return *placeholderLabel; }

    /// At most that many UTF-16 units; 0 is no limit.
    TextField& SetLimit(int units);
    TextField& SetDigitsOnly(bool digitsOnly = true);
    /// Shows `mask` for every character, and lets nothing be copied.
    TextField& SetSecret(char32_t mask = U'*');
    /// Without one the caret has the text's colour.
    TextField& SetCaretColor(Color color);
    TextField& SetSelectionColor(Color color);

    /// False as well under a Group that is not interactable.
    bool Interactable() const;
    TextField& SetInteractable(bool value);

    bool Editing() const { return Current() == this; }
    /// Starts editing, with all of the text selected.
    void Focus();
    void Unfocus();

    /// The player has changed the text.
    std::function<void()> onChanged;
    /// The player has pressed Enter.
    std::function<void()> onSubmit;

private:
    friend class Ui;

    void Wake() override;
    void OnDisable() override;

    void OnPointerDown(const UiPointer& pointer) override;
    bool OnDragBegin(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;

    /// Hands this frame's keys to whichever field is being edited at each.
    static void RouteKeys();
    void Press(const Keystroke& stroke);
    void Edit(const Keystroke& stroke);
    int PositionAt(Vec2 pixel) const;
    void ShowText();
    /// After the layouts: scrolls the line to the caret, and places the caret and the selection.
    void PlaceMarks();

    Ref<Label> textLabel;
    Ref<Label> placeholderLabel;
    Ref<FieldMarks> marks;
    LineEditor editor;
    std::optional<char32_t> secretMask;
    std::optional<Color> caretColor;
    Color selectionColor{0.66f, 0.81f, 1, 0.45f};
    std::u32string composing;
    double caretMovedAt = 0;
    std::optional<double> lastPressAt;
    bool interactable = true;
};

}  // namespace ludo
