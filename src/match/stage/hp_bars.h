#pragma once

#include <array>

#include "board/hp_bar.h"
#include "match/stage/pieces.h"

namespace ludo {

/// A bar over each plane on the board.
class HpBars {
public:
    /// Every frame, once the pieces and the camera have moved.
    void Sync(const Pieces& pieces, const Planes& planes);

private:
    std::array<HpBar, PieceCount> bars;
};

}  // namespace ludo
