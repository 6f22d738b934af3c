/*
 * Plays one offered move to its end on the caller's planes and cards. The shot is resolved first,
 * then the landing, then the cards that carry the plane further, and a counter takes effect last.
 * Each of these attacks passes through the same defence step, and the move is rewritten along the
 * way so that the report ends where the plane really stopped.
 */
#include "server/game/classic_move.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "match/rules/ludo_rules.h"

namespace ludo::server {
namespace {

class MoveInPlay {
public:
    MoveInPlay(Planes& board, SkillPack& pack, const LudoMove& offered) : planes(board), cards(pack), move(offered) {}

    MoveReport Play() {
        // Read before the move is applied, because afterwards the plane has left the hangar.
        const bool takesOff = planes[move.plane].zone == Zone::Hangar;
        if (takesOff && move.dice != 6) Use(move.plane, Skill::FreeLeave);
        // The rebound is tested first, so the card is not spent on a move that fits. The plane
        // then stops on the last runway cell instead of bouncing back.
        if (move.rebound > 0 && Use(move.plane, Skill::Steady)) {
            move.cell = LudoRules::RunwayLength - 1;
            move.rebound = 0;
        }

        Attack([&] { return LudoRules::ResolveShot(planes, seat, move); });
        Attack([&] { return LudoRules::Apply(planes, seat, move); });

        // Taken after the rebound is settled, so a later difference between the two can come only
        // from bonus cells.
        const LudoMove plain = move;
        if (plain.jump && CanJumpAgain()) GoFurther(Skill::JumpAgain);
        if (plain.fly) GoFurther(Skill::Tailwind);
        // Victims of the shot, of the landing and of the bonus cells before this point all count
        // here.
        if (!sentHome.empty()) GoFurther(Skill::Chase);
        if (move != plain && !takesOff) ShowBonusAsLeap();

        // Left to the end because the mover still completes its move. It also keeps the mover out
        // of the list that decides on the chase above.
        if (countered) SendHome(move.plane);
        return {.move = move,
                .captured = sentHome,
                .sentHome = sentHome,
                .used = fmt::to_string(fmt::join(used, Skill::Separator))};
    }

private:
    /// Runs a step of the bare rules, then lets its victims' cards undo it.
    void Attack(auto step) {
        // The step has already changed the planes when the defences are asked, so a saved victim
        // is put back from this copy. The mover keeps its new place.
        const Planes before = planes;
        for (const int victim : step()) {
            if (Defends(victim)) {
                planes[victim] = before[victim];
            } else {
                SendHome(victim);
            }
        }
    }

    bool Defends(int victim) {
        // An escort is noted but not spent, so it can save several planes in one move. Shield and
        // counter are used up by a single save.
        if (cards.Has(victim, Skill::Escort)) {
            Note(Skill::Escort);
            return true;
        }
        if (Use(victim, Skill::Shield)) return true;
        if (!Use(victim, Skill::Counter)) return false;
        countered = true;
        return true;
    }

    bool CanJumpAgain() const {
        return LudoRules::IsOwnColor(move.cell, seat) && LudoRules::CanJump(move.cell, move.steps, seat);
    }

    void GoFurther(std::string_view card) {
        // The card is tried last: a countered plane, or one that has left the track, keeps it.
        if (countered || move.zone != Zone::Track || !Use(move.plane, card)) return;
        const PlaneState end = LudoRules::AdvanceFour(planes[move.plane], seat);
        Attack([&] { return LudoRules::Apply(planes, seat, {move.plane, end.zone, end.cell, end.steps}); });
        move.zone = end.zone;
        move.cell = end.cell;
        move.steps = end.steps;
    }

    /// The client walks the face's cells and leaps the rest; into the runway it walks all the way.
    void ShowBonusAsLeap() {
        if (move.zone == Zone::Track) {
            move.jump = move.jump || !move.fly;
        } else {
            move.jump = false;
            move.land = 0;
        }
    }

    void SendHome(int plane) {
        planes[plane] = {};
        cards.Strip(plane);
        sentHome.push_back(plane);
    }

    bool Use(int plane, std::string_view card) {
        if (!cards.Spend(plane, card)) return false;
        Note(card);
        return true;
    }

    void Note(std::string_view card) {
        // A card that worked twice in the move is listed once.
        if (!std::ranges::count(used, card)) used.push_back(card);
    }

    Planes& planes;
    SkillPack& cards;
    LudoMove move;
    // Must stay declared below the move, as members are initialised in the order of their
    // declaration.
    int seat = SeatOf(move.plane);
    std::vector<int> sentHome;
    std::vector<std::string_view> used;
    bool countered = false;
};

}  // namespace

MoveReport PlayClassicMove(Planes& planes, SkillPack& cards, const LudoMove& move) {
    return MoveInPlay(planes, cards, move).Play();
}

}  // namespace ludo::server
