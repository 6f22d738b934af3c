#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "india/rules/india_arms.h"

/// The steps of an India turn with their cards, as the server and local play both take them:
/// `EndEscort`, `Offer`, `Land`, `Bonus` for "追打" (after a capture) and for "再跳", then `ShotTargets` and `Fire`.
/// Each step changes the position at once and says what happened, so that a board can show it before the next.
namespace ludo::IndiaTurn {

/// The moves that a throw offers: the legal ones, free leaves when there are none, and steady stops.
IndiaRoll Offer(const IndiaPosition& position, const IndiaArms& arms, int seat, int dice, int sixes);

struct Landing {
    /// The pieces that went to their hangars: the victims, then the mover itself when it was countered.
    std::vector<int> sentHome;
    /// The pieces that an escort or a shield kept in place.
    std::vector<int> blocked;
    /// An enemy went home, which earns another throw.
    bool captured = false;
};

/// Makes an offered move, with the cards of the mover and of those it lands on.
Landing Land(IndiaPosition& position, IndiaArms& arms, const IndiaMove& move);

struct Extra {
    IndiaMove move;
    std::vector<int> sentHome;
};

/// The four extra cells of `Skill::Chase` or `Skill::JumpAgain`, when the piece holds that card and can go.
std::optional<Extra> Bonus(IndiaPosition& position, IndiaArms& arms, int piece, std::string_view card);

/// Whom the mover may shoot or heal now that it has moved; `from` is where it stood before.
std::vector<int> ShotTargets(const IndiaPosition& position, const IndiaArms& arms, int mover, const IndiaPiece& from);

/// Heals a friend or shoots an enemy. A countered shooter goes home.
IndiaArms::Shot Fire(IndiaPosition& position, IndiaArms& arms, int shooter, int target, int dice);

}  // namespace ludo::IndiaTurn
