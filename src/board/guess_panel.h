#pragma once

#include <span>
#include <string_view>

#include "engine/core/object.h"
#include "match/rules/skill_card.h"

namespace ludo {

class UiRect;

/// What a board tells the guessing panel beside it. Without a panel the board skips these calls.
class GuessPanel : public Component, public Instances<GuessPanel> {
public:
    /// The panel on show, if any.
    static GuessPanel* Live() { return FirstActive(); }

    /// A throw has been shown; `first` is false for a throw that follows a six.
    virtual void NoteRoll(int seat, int face, bool first) = 0;
    /// Shows a short notice.
    virtual void Tell(std::string_view note) = 0;
    /// The viewer's cards.
    virtual void ShowPack(std::span<const SkillCard> cards) = 0;
    /// The card in hand; an empty name hides it.
    virtual void ShowSkill(std::string_view name) = 0;
    /// Fetches the state of the guesses now.
    virtual void Kick() = 0;
    /// The backpack's key, if there is one. It may be inactive.
    virtual UiRect* BagTarget() const = 0;
};

}  // namespace ludo
