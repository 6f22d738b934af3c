#pragma once

#include <functional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "match/rules/plane_state.h"
#include "match/rules/skill_card.h"

namespace ludo {

/// The board's copy of the viewer's cards. It keeps the guess panel's backpack in step, and tells the player there
/// about each bound card that goes, once.
class ViewerPack {
public:
    std::span<const SkillCard> Cards() const { return myPack; }
    /// How many cards are bound to `plane`, the one with the id `exceptCard` aside.
    int CountOn(int plane, int exceptCard) const;
    /// The seat's legal moves. Only the viewer's own cards are known, so another seat may have more.
    std::vector<LudoMove> MovesHere(const Planes& planes, int seat, int face) const;

    void Set(std::span<const SkillCard> cards);
    /// Drops the cards that a move has used up. `planes` are those before the move, `used` is the server's text.
    void ForgetUsed(const Planes& planes, const LudoMove& move, std::string_view used);
    /// An escort lasts until the viewer's next throw.
    void EndEscorts();

private:
    void Forget(const std::function<bool(const SkillCard&)>& drop, std::string_view note);
    /// Without a `note` the cards that went are named.
    void Replace(std::vector<SkillCard> next, std::string_view note);

    std::vector<SkillCard> myPack;
    std::set<int> toldGone;
};

}  // namespace ludo
