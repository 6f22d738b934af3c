/*
 * Joins a LineEditor to a label: taps, drags and keys change the editor, ShowText writes its text
 * to the label, and PlaceMarks works out the caret, the selection and the sideways shift from the
 * label's shaped text. The fields share one focus, and RouteKeys sends the keystrokes of the frame
 * to whichever holds it. Text still being composed appears in the label in place of the selection,
 * but stays out of the editor.
 */
#include "engine/canvas/text_field.h"

#include <algorithm>

#include "engine/canvas/draw_order.h"
#include "engine/canvas/field_marks.h"
#include "engine/canvas/group.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/text/caret.h"

namespace ludo {
namespace {

// One whole cycle: the caret shows for the first 0.55 seconds and is gone for the rest.
constexpr double BlinkSeconds = 1.1;
constexpr double DoubleTapSeconds = 0.35;
constexpr float CaretWidth = 2;
// Times the font size: at a size of 20, marks are 24 high.
constexpr float MarkHeightEms = 1.2f;

Ref<TextField>& Focused() {
    static Ref<TextField> focused;
    return focused;
}

// Goes by the first cluster alone, so a mixed line counts as what it starts with, and an empty one
// as left to right.
bool ReadsRightToLeft(const ShapedText& text) {
    return !text.clusters.empty() && text.clusters.front().RightToLeft();
}

/// The shift nearest to `shift` that shows `x` and leaves no gap beside a line that is longer than the field.
float ShiftToShow(float x, float shift, Rect line, float width) {
    // A line that fits gets the shift closest to 0 that keeps it whole inside the field.
    if (line.width + CaretWidth <= width) return Clamp(0.f, -line.x, width - CaretWidth - line.Right());
    // In a field 100 wide, a caret at 250 on a line from 0 to 300 turns a shift of 0 into -152,
    // which puts the caret at 98. The second clamp then allows -202 to 0 and leaves it.
    shift = Clamp(shift, -x, width - CaretWidth - x);
    return Clamp(shift, width - CaretWidth - line.Right(), -line.x);
}

/// The field that takes input after (or before) `from` in drawing order, wrapping round within its canvas.
TextField& NextField(TextField& from, bool backwards) {
    std::vector<TextField*> fields;
    for (const PlacedDrawable& each : DrawOrder::Overlay()) {
        auto* field = each.drawable->Area().GetEnabled<TextField>();
        if (field && field->Interactable() && field->Area().FindCanvas() == from.Area().FindCanvas()) {
            fields.push_back(field);
        }
    }
    if (backwards) std::ranges::reverse(fields);
    auto next = std::ranges::find(fields, &from);
    // A field that is not drawn or takes no input is missing from the list, and stays the answer
    // itself. So does a field without neighbours, and Tab then selects its whole text again.
    if (next == fields.end()) return from;
    return ++next == fields.end() ? *fields.front() : **next;
}

}  // namespace

TextField* TextField::Current() {
    return Focused().Get();
}

std::string TextField::Text() const {
    return Utf::Encode(editor.Text());
}

TextField& TextField::SetText(std::string_view value) {
    editor.SetText(value);
    ShowText();
    return *this;
}

TextField& TextField::SetLimit(int units) {
    editor.rules.limit = units;
    // Setting the text again cuts what is already there to the new limit, and moves the caret to
    // the end.
    return SetText(Text());
}

TextField& TextField::SetDigitsOnly(bool digitsOnly) {
    editor.rules.digitsOnly = digitsOnly;
    return SetText(Text());
}

TextField& TextField::SetSecret(char32_t mask) {
    secretMask = mask;
    ShowText();
    return *this;
}

TextField& TextField::SetCaretColor(Color color) {
    caretColor = color;
    return *this;
}

TextField& TextField::SetSelectionColor(Color color) {
    selectionColor = color;
    return *this;
}

bool TextField::Interactable() const {
    return interactable && Group::AllowsInput(Owner());
}

TextField& TextField::SetInteractable(bool value) {
    interactable = value;
    // Only the field's own switch acts at once; input barred by a Group is noticed in the next
    // RouteKeys.
    if (!value) Unfocus();
    return *this;
}

void TextField::Focus() {
    if (!ActiveAndEnabled() || !Interactable()) return;
    // The other field lets go before Focused changes, since Unfocus does nothing for a field that
    // is no longer editing.
    if (TextField* other = Current(); other && other != this) other->Unfocus();
    Focused() = this;
    editor.SelectAll();
    // Restarts the blink, so the caret is visible at once.
    caretMovedAt = Clock::RealNow();
    PlaceMarks();
}

void TextField::Unfocus() {
    if (!Editing()) return;
    Focused() = nullptr;
    Input::SetTextCaret(std::nullopt);
    // Emptied before ShowText, so that the label goes back to the editor's text; what was being
    // composed is lost.
    composing.clear();
    ShowText();
}

void TextField::Wake() {
    Widget::Wake();
    marks = UiRect::Create(*textLabel, "光标").Stretch().Owner().Add<FieldMarks>();
    ShowText();
}

void TextField::OnDisable() {
    Widget::OnDisable();
    Unfocus();
}

void TextField::OnPointerDown(const UiPointer& pointer) {
    if (!Interactable()) return;
    // Measured before Focus, which may shift the line and so put another character under the
    // finger.
    const int position = PositionAt(pointer.position);
    const bool wasEditing = Editing();
    // The tap that gives the focus is never a second tap itself, but it does start the time for
    // one.
    const bool again = wasEditing && lastPressAt && Clock::RealNow() - *lastPressAt < DoubleTapSeconds;
    lastPressAt = Clock::RealNow();

    Focus();
    // A number is nearly always typed anew, so the first tap leaves it selected; a secret has no words to give away.
    if ((!wasEditing && editor.rules.digitsOnly) || (again && secretMask)) return;
    again ? editor.SelectWordAt(position) : editor.MoveTo(position, false);
}

bool TextField::OnDragBegin(const UiPointer& pointer) {
    // Sets the anchor where the finger went down, not where the drag was noticed; OnDrag then
    // moves only the caret.
    if (Editing()) editor.MoveTo(PositionAt(pointer.pressPosition), false);
    return Editing();
}

void TextField::OnDrag(const UiPointer& pointer) {
    if (Editing()) editor.MoveTo(PositionAt(pointer.position), true);
}

int TextField::PositionAt(Vec2 pixel) const {
    const UiRect& area = textLabel->Area();
    // Taking off the rectangle's left edge and the shift turns the pixel into a place along the
    // line, as the shaped text counts it.
    const float x = area.ScreenToLocal(pixel).x - area.Local().x - *textLabel->fieldShift;
    return NearestPosition(textLabel->Shaped(), textLabel->Layout(), x);
}

void TextField::RouteKeys() {
    if (TextField* field = Current(); field && !field->Interactable()) field->Unfocus();
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // The focus is looked up for each keystroke, because Tab, Enter or a callback may move it,
        // and the rest then belong to the new field.
        if (TextField* field = Current()) Log::Guarded(field->Owner().Name(), [&] { field->Press(stroke); });
    }
    TextField* field = Current();
    if (!field) return;
    const std::u32string unfinished = Utf::Decode(Input::Composing().text);
    // The label is written again only when the composed text has changed.
    if (std::exchange(field->composing, unfinished) != unfinished) field->ShowText();
}

void TextField::Press(const Keystroke& stroke) {
    // The callbacks are copied, since they may replace themselves.
    if (stroke.key == Key::Tab) {
        NextField(*this, stroke.shift).Focus();
    } else if (stroke.key == Key::Enter || stroke.key == Key::Escape) {
        // Comes before the callback, so that submit can give the focus to a field, even this one,
        // and have it stay there.
        Unfocus();
        if (const auto submit = onSubmit; submit && stroke.key == Key::Enter) submit();
    } else {
        const std::u32string before = editor.Text();
        Edit(stroke);
        caretMovedAt = Clock::RealNow();
        ShowText();
        // Compared with the text from before, so that moving the caret or typing a refused
        // character reports no change.
        if (const auto changed = onChanged; changed && editor.Text() != before) changed();
    }
}

void TextField::Edit(const Keystroke& stroke) {
    using Step = LineEditor::Step;
    // Word steps would show where the words of a secret end, so with control the caret goes to the
    // end of the line instead.
    const Step step = !stroke.control ? Step::Character : secretMask ? Step::Line : Step::Word;
    // Arrows follow what is seen, while the editor counts in reading order: in a right-to-left
    // line, Left moves forward.
    const int rightwards = ReadsRightToLeft(textLabel->Shaped()) ? -1 : 1;
    switch (stroke.key) {
        case Key::Text: editor.Insert(stroke.text); break;
        case Key::Paste: editor.Insert(Clipboard::Text()); break;
        case Key::Backspace: editor.Erase(-1, step); break;
        case Key::Delete: editor.Erase(1, step); break;
        case Key::Left: editor.Move(-rightwards, step, stroke.shift); break;
        case Key::Right: editor.Move(rightwards, step, stroke.shift); break;
        case Key::Home:
        case Key::Up: editor.Move(-1, Step::Line, stroke.shift); break;
        case Key::End:
        case Key::Down: editor.Move(1, Step::Line, stroke.shift); break;
        case Key::SelectAll: editor.SelectAll(); break;
        case Key::Copy:
        case Key::Cut:
            // Without a selection the clipboard keeps what it had.
            if (secretMask || editor.Selection().empty()) break;
            Clipboard::SetText(editor.Selection());
            // There is a selection here, so Erase removes just that, and the direction and step
            // play no part.
            if (stroke.key == Key::Cut) editor.Erase(1, step);
            break;
        default: break;
    }
}

void TextField::ShowText() {
    std::u32string shown = editor.Text();
    if (!composing.empty())
        shown.replace(editor.SelectionBegin(), editor.SelectionEnd() - editor.SelectionBegin(), composing);
    // One mask for each code point, so that positions in the label and in the editor stay the
    // same.
    if (secretMask) shown.assign(shown.size(), *secretMask);
    if (textLabel) textLabel->ShowTyped(Utf::Encode(shown));
    // Goes by what is shown, so the placeholder also makes way for text that is still being
    // composed.
    if (placeholderLabel) placeholderLabel->SetEnabled(shown.empty());
}

void TextField::PlaceMarks() {
    if (!textLabel || !marks) return;
    Label& label = *textLabel;
    const ShapedText& shaped = label.Shaped();
    const TextLayout& layout = label.Layout();
    const float width = label.Area().Width();

    const int begin = editor.SelectionBegin(), composed = static_cast<int>(composing.size());
    // Composed text has its own caret, counted from where it starts: begin at 3 and a caret of 2
    // give 5.
    const int caret = composed > 0 ? begin + Clamp(Input::Composing().caret, 0, composed) : editor.Caret();
    // Position 0 at rest brings a long line back to its beginning.
    const float caretX = CaretX(shaped, layout, Editing() ? caret : 0);
    // Starts from the last shift, so the line moves only when the caret would leave the field. It
    // is kept on the label, where PositionAt reads it.
    const float shift = *(label.fieldShift = ShiftToShow(caretX, *label.fieldShift, layout.bounds, width));

    // At rest a line that is longer than the field ends with the last character that fits whole.
    label.fieldEnd.reset();
    marks->marks.clear();
    if (!Editing()) {
        if (layout.bounds.Right() + shift <= width || ReadsRightToLeft(shaped)) return;
        // Walks back from the end to the last position within the field: with positions at 95 and
        // 104 and a width of 100, the line ends at 95.
        for (int position = static_cast<int>(editor.Text().size()); position > 0; --position) {
            const float x = CaretX(shaped, layout, position) + shift;
            if (x <= width) return void(label.fieldEnd = x);
        }
        return;
    }
    const float height = MarkHeightEms * static_cast<float>(layout.fontSize);
    const float bottom = layout.bounds.Center().y - height / 2;
    const auto mark = [&](float x, float markWidth, float markHeight, Color color) {
        // Cut to the field's width, as a selection may reach far beyond what is shown.
        marks->marks.push_back(
            {Rect{x + shift, bottom, markWidth, markHeight}.Intersection({0, bottom, width, height}), color});
    };

    const Color ink = caretColor.value_or(label.GetColor());
    const bool selects = composed == 0 && begin != editor.SelectionEnd();
    // One loop serves both cases: full-height boxes behind a selection, or a thin line under
    // composed text. With neither, the range is empty and nothing is drawn.
    for (const Rect& box : BoxesOf(shaped, layout, begin, selects ? editor.SelectionEnd() : begin + composed)) {
        mark(box.x, box.width, selects ? height : CaretWidth, selects ? selectionColor : ink);
    }
    // Counted from the last move, so the caret stays visible while typing goes on. A selection
    // hides it.
    if (!selects && Repeat(Clock::RealNow() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2) {
        mark(caretX, CaretWidth, height, ink);
    }

    const Vec2 foot = label.Area().Local().Min() + Vec2{caretX + shift, bottom};
    const Vec2 footPixel = label.Area().PointToScreen(foot);
    // The height is measured between two points on the screen, so it is in pixels whatever the
    // scale of the canvas.
    Input::SetTextCaret(TextCaret{footPixel, Length(label.Area().PointToScreen(foot + Vec2{0, height}) - footPixel)});
}

}  // namespace ludo
