#pragma once

/// The room that the player has open. The lobby writes it.
namespace ludo::CurrentRoom {

/// Room ids from this one up belong to the weekly league.
inline constexpr int CupBase = 1'000'000'000;

/// 0 while there is none.
inline int id = 0;

/// League games are played without shots and without guessing.
inline bool LeaguePlaying() {
    return id >= CupBase;
}

}  // namespace ludo::CurrentRoom
