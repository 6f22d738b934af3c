#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace ludo {

/// What a line of typed text may hold.
struct TypingRules {
    /// In UTF-16 units; 0 is no limit.
    int limit = 0;
    /// Only 0 to 9, leading zeros kept. The digits of other scripts are taken as these.
    bool digitsOnly = false;
};

/// One line of text with a caret and a selection. Positions count code points, and rest only between whole characters.
class LineEditor {
public:
    enum class Step { Character, Word, Line };

    const std::u32string& Text() const { return text; }
    /// Keeps what the rules allow, and puts the caret at the end.
    void SetText(std::string_view value);

    int Caret() const { return caret; }
    int SelectionBegin() const { return std::min(anchor, caret); }
    int SelectionEnd() const { return std::max(anchor, caret); }
    std::string Selection() const;

    /// With `select` the selection grows to there; otherwise it ends.
    void MoveTo(int position, bool select);
    /// `direction` is -1 towards the start of the text and 1 towards its end.
    void Move(int direction, Step step, bool select);
    void SelectAll();
    void SelectWordAt(int position);

    /// Replaces the selection with as much of `typed` as the rules allow.
    void Insert(std::string_view typed);
    /// The selection, or without one a step from the caret.
    void Erase(int direction, Step step);

    TypingRules rules;

private:
    int Neighbour(int direction, Step step) const;
    void ReplaceSelection(std::u32string_view replacement);

    std::u32string text;
    int caret = 0;
    int anchor = 0;
};

}  // namespace ludo
