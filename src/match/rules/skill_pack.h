#pragma once

#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "match/rules/skill_card.h"

namespace ludo {

/// The cards of all four seats in one match. A card that was spent or lost never comes back.
class SkillPack {
public:
    enum class Binding { Bound, NoSuchPiece, NoSuchCard, AlreadyBound, NotOwnPiece, PieceFull };

    /// Ignored for an id of 0 or less, and for one that is gone.
    void Add(int seat, const SkillCard& card);
    /// Replaces the seat's cards.
    void Take(std::span<const SkillCard> cards, int seat);
    /// The seat's unspent cards, in the order they arrived.
    std::vector<SkillCard> CardsOf(int seat) const;
    /// The seat's cards that have acted or ended, in that order. Lost ones are not among them.
    std::vector<SkillCard> UsedBy(int seat) const;
    /// The unspent card of that id, or null.
    const SkillCard* Find(int id) const;

    /// Binds an unbound card to a piece of its own seat.
    Binding Bind(int id, int piece);
    /// The number of unspent cards on the piece.
    int CountOn(int piece) const;
    bool Has(int piece, std::string_view name) const;
    /// Uses up the piece's first card of that name. False when it has none.
    bool Spend(int piece, std::string_view name);
    /// Ends the escorts bound to the seat's pieces, and tells how many there were.
    int EndEscort(int seat);
    /// The piece loses every card bound to it.
    void Strip(int piece);

private:
    struct Card : SkillCard {
        int seat = 0;
    };

    static std::vector<SkillCard> OfSeat(const std::vector<Card>& cards, int seat);
    int DropIf(auto condition);

    std::vector<Card> pack;
    std::vector<Card> used;
    std::set<int> gone;
};

}  // namespace ludo
