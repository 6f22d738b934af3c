#pragma once

#include "demo/poker_hand_demo.h"

namespace Morva::Poker {

/// Builds the demo's scene (a felt table at height 0, a light, the camera, open cards and a face-down hand) and returns
/// the settings for a PokerHandDemo on it.
PokerHandSettings BuildCardTable();

}  // namespace Morva::Poker
