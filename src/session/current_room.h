#pragma once

#include <string_view>

#include "engine/core/utf.h"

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

/// The refusal says that the room has ended, as all do with their server, or goes on without the player.
inline bool Lost(std::string_view refusal) {
    return Contains(refusal, "房间不存在") || Contains(refusal, "你不在这间房里");
}

}  // namespace ludo::CurrentRoom
