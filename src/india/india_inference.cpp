/*
 * Finds a move that explains two snapshots by trying the legal ones. Seats, faces and moves are
 * walked in order, each move is played on a copy, and the first whose outcome equals the later
 * position wins, alone or with a deadly shot added. A shot that kills nobody leaves the position
 * as it was, so it is read from the hit points or else assumed by the rule for unaimed shots.
 */
#include "india/india_inference.h"

#include "india/rules/india_turn.h"

namespace ludo {
namespace {

/// The piece whose death by the mover's gun turns `landed` into `after`, or -1.
int DeadlyShot(const IndiaPosition& landed, const HpColumn& hp, const IndiaMove& move, const IndiaPosition& after) {
    for (int target = 0; target < PieceCount; ++target) {
        // `ApplyGun` changes both of its arguments, so each target starts from fresh copies.
        IndiaPosition shot = landed;
        HpColumn column = hp;
        if (IndiaArms::ApplyGun(shot, column, move.piece, move.dice, target) == target && shot == after) return target;
    }
    return -1;
}

/// The piece whose hit points show that the mover healed or hit it, or -1.
int HpHit(const IndiaPosition& position, const HpColumn& hp, int mover, const HpColumn& hpAfter) {
    int hit = -1;
    for (int piece = 0; piece < PieceCount; ++piece) {
        if (piece == mover || position[piece].zone != IndiaZone::Track) continue;
        const int change = EffectiveHp(hpAfter[piece]) - EffectiveHp(hp[piece]);
        // A friend who gained settles it at once: 2 before and 3 after is +1. Any other change
        // counts if the mover's gun can reach that piece, and a later one replaces an earlier one.
        if (change > 0 && SeatOf(piece) == SeatOf(mover)) return piece;
        if (change != 0 && IndiaArms::GunTarget(position, hp, mover, piece)) hit = piece;
    }
    return hit;
}

}  // namespace

std::optional<InferredMove> TryInfer(const IndiaPosition& before, const IndiaArms& arms, const IndiaPosition& after,
                                     const HpColumn& hpAfter) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        // Ends at the first number that is not a face of the die.
        for (int face = 1; IsFace(face); ++face) {
            for (const IndiaMove& move : IndiaRules::LegalMoves(before, seat, face)) {
                IndiaPosition landed = before;
                InferredMove found{move, IndiaRules::Apply(landed, seat, move)};
                // With equal positions nobody died by a shot, so the hit points are asked first
                // and the unaimed rule fills in when they show nothing.
                if (landed == after) {
                    found.shot = HpHit(after, arms.Hp(), move.piece, hpAfter);
                    if (found.shot < 0) found.shot = UnaimedShot(after, arms, move.piece, before[move.piece]);
                    return found;
                }
                // Tried only when the move alone does not explain the position, because a deadly
                // shot changes it.
                found.shot = DeadlyShot(landed, arms.Hp(), move, after);
                if (found.shot >= 0) return found;
            }
        }
    }
    return std::nullopt;
}

int UnaimedShot(const IndiaPosition& position, const IndiaArms& arms, int mover, const IndiaPiece& from) {
    const int ahead = arms.AutoTarget(position, mover, arms.Targets(position, mover));
    // The wider set of targets, which depends on where the mover came from, is consulted only when
    // the first yields nobody.
    return ahead >= 0 ? ahead : arms.AutoTarget(position, mover, IndiaTurn::ShotTargets(position, arms, mover, from));
}

}  // namespace ludo
