/*
 * Edits one line through two positions, the anchor and the caret, with the selection between them
 * in either order. Each change of the text ends in ReplaceSelection, so erasing is a selection
 * replaced by nothing. The typing rules are applied in Insert alone, which SetText also goes
 * through.
 */
#include "engine/canvas/line_editor.h"

#include "engine/core/math.h"
#include "engine/core/utf.h"
#include "engine/text/segments.h"

namespace ludo {
namespace {

// Counts a code point above 0xFFFF twice, as UTF-16 needs a surrogate pair for it: an "a" followed
// by U+1F600 makes 3.
int UnitsOf(std::u32string_view text) {
    return static_cast<int>(std::ssize(text) +
                            std::ranges::count_if(text, [](char32_t each) { return each > 0xFFFF; }));
}

/// What of `typed` a line may hold.
std::u32string Filtered(std::string_view typed, bool digitsOnly) {
    std::u32string kept;
    for (const char32_t character : Utf::Decode(typed)) {
        if (digitsOnly) {
            if (const auto digit = DigitValue(character)) kept += static_cast<char32_t>(U'0' + *digit);
        } else if (character == '\n' || character == '\t') {
            kept += ' ';
        } else if (character >= ' ' && (character < 0x7F || character >= 0xA0)) {
            kept += character;
        }
    }
    return kept;
}

}  // namespace

void LineEditor::SetText(std::string_view value) {
    // Cleared first, because Insert leaves the selection standing when the rules let nothing of
    // the value through.
    SelectAll();
    ReplaceSelection({});
    Insert(value);
}

std::string LineEditor::Selection() const {
    return Utf::Encode(std::u32string_view{text}.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void LineEditor::MoveTo(int position, bool select) {
    const std::vector<bool> boundaries = FindBoundaries(text, Boundary::Character);
    // A position inside a character moves on to that character's end. The loop needs no bound, as
    // the end of the text is a boundary.
    caret = Clamp(position, 0, static_cast<int>(text.size()));
    while (!boundaries[caret]) ++caret;
    if (!select) anchor = caret;
}

void LineEditor::Move(int direction, Step step, bool select) {
    // A plain arrow with a selection only drops it: from 2 to 5, left puts the caret at 2 and
    // right at 5.
    const bool collapses = !select && anchor != caret && step == Step::Character;
    MoveTo(!collapses ? Neighbour(direction, step) : direction < 0 ? SelectionBegin() : SelectionEnd(), select);
}

void LineEditor::SelectAll() {
    anchor = 0;
    caret = static_cast<int>(text.size());
}

void LineEditor::SelectWordAt(int position) {
    if (text.empty()) return;
    const std::vector<bool> boundaries = FindBoundaries(text, Boundary::Word);
    // Held to the last character, so that a tap past the end selects the last word.
    anchor = Clamp(position, 0, static_cast<int>(text.size()) - 1);
    caret = anchor + 1;
    while (!boundaries[anchor]) --anchor;
    while (!boundaries[caret]) ++caret;
}

void LineEditor::Insert(std::string_view typed) {
    // A pasted line brings its line end along.
    std::u32string added = Filtered(typed.substr(0, typed.find_last_not_of("\r\n") + 1), rules.digitsOnly);
    if (rules.limit > 0) {
        // The selection is about to go, so its length counts as room: with a limit of 10, 8 units
        // of text and 3 of them selected, 5 may come in.
        const int room = rules.limit - UnitsOf(text) + Utf::Length(Selection());
        added = Utf::Decode(Utf::Cut(Utf::Encode(added), std::max(room, 0)));
    }
    if (!added.empty()) ReplaceSelection(added);
}

void LineEditor::Erase(int direction, Step step) {
    // Without a selection, the step itself becomes one. At the end of the text it is empty, and
    // nothing is erased.
    if (anchor == caret) anchor = Neighbour(direction, step);
    ReplaceSelection({});
}

int LineEditor::Neighbour(int direction, Step step) const {
    const int end = direction < 0 ? 0 : static_cast<int>(text.size());
    if (step == Step::Line || caret == end) return end;

    const std::vector<bool> boundaries =
        FindBoundaries(text, step == Step::Word ? Boundary::Word : Boundary::Character);
    // A word step first passes the spaces ahead, then at least one character, then runs to a
    // boundary: in "ab  cd", going right from 2 ends at 6.
    int position = caret;
    const auto spaceAhead = [&] { return Utf::IsSpace(text[direction < 0 ? position - 1 : position]); };
    while (step == Step::Word && position != end && spaceAhead()) position += direction;
    if (position != end) position += direction;
    while (!boundaries[position]) position += direction;
    return position;
}

void LineEditor::ReplaceSelection(std::u32string_view replacement) {
    const int begin = SelectionBegin();
    text.replace(begin, SelectionEnd() - begin, replacement);
    anchor = caret = begin + static_cast<int>(replacement.size());
}

}  // namespace ludo
