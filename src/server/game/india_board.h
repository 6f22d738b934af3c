#pragma once

#include "india/rules/india_arms.h"
#include "server/game/board.h"

namespace ludo::server {

/// The India rules, in the order that the client replays them.
class IndiaBoard final : public Board {
public:
    const Traits& Rules() const override;
    Planes Pieces() const override;
    void Place(int piece, const PlaneState& state) override;
    SkillPack& Cards() override { return arms; }

    void BeginTurn() override;
    std::vector<LudoMove> Throw(int seat, int dice) override;
    Pick Choose(int seat, int dice) const override;
    MoveReport Move(int seat, int dice, Pick pick) override;

private:
    IndiaRoll Offer(int seat, int dice) const;
    void AddBonus(std::string_view card, MoveReport& report);
    int Target(const Pick& pick, const IndiaPiece& from) const;
    void Fire(int target, MoveReport& report);

    IndiaPosition position;
    /// What a third six goes back to.
    IndiaPosition turnStart;
    IndiaArms arms;
    int sixes = 0;
};

}  // namespace ludo::server
