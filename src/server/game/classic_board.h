/*
 * Holds the planes and cards of a classic match and lends both to the rules, with no state of its
 * own about the turn.
 */
#pragma once

#include "server/game/board.h"

namespace ludo::server {

/// The classic rules, with the effects of the eight cards.
class ClassicBoard final : public Board {
public:
    const Traits& Rules() const override;
    Planes Pieces() const override { return planes; }
    void Place(int piece, const PlaneState& state) override { planes[piece] = state; }
    SkillPack& Cards() override { return cards; }

    // Changes nothing on the board, so Move can rebuild the same offer from the same face.
    std::vector<LudoMove> Throw(int seat, int dice) override { return Offer(seat, dice); }
    Pick Choose(int seat, int dice) const override;
    MoveReport Move(int seat, int dice, Pick pick) override;

private:
    std::vector<LudoMove> Offer(int seat, int dice) const;

    Planes planes;
    SkillPack cards;
};

}  // namespace ludo::server
