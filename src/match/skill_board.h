#pragma once

#include <span>
#include <string>

#include "engine/core/object.h"
#include "match/rules/skill_card.h"

namespace ludo {

/// A board on which the viewer's skill cards are played. `local` is one of the viewer's own pieces, 0..3.
class SkillBoard : public Component, public Instances<SkillBoard> {
public:
    /// The newest board that is active and enabled, if any: the India board while it is open, else the classic one.
    static SkillBoard* InPlay() {
        for (SkillBoard* board : All() | std::views::reverse) {
            if (board->ActiveAndEnabled() && !board->Doomed()) return board;
        }
        return nullptr;
    }

    /// Replaces the viewer's pack with the server's. Do not call it for a reply that holds no pack.
    virtual void SetPack(std::span<const SkillCard> cards) = 0;
    virtual bool PlaneFinished(int local) const = 0;
    /// How many cards are bound to the piece, the one with the id `exceptCard` aside.
    virtual int SkillsOn(int local, int exceptCard) const = 0;
    /// The numbers 1 to 4 over the viewer's pieces.
    virtual void ShowPlaneNumbers(bool on) = 0;

    /// Its pieces are elephants, and the cards have their India effects.
    virtual bool IsIndia() const { return false; }
    /// On a practice table, which has no server, the board binds a card itself. Gives the notice to show.
    virtual std::string GivePracticeSkill(int /*cardId*/, int /*local*/) { return {}; }
};

}  // namespace ludo
