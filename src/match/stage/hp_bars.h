#pragma once

#include <array>

#include "engine/render/renderer.h"
#include "match/stage/pieces.h"

namespace ludo {

/// A bar of ten pips over each plane on the board, from green when full to red when nearly shot down.
class HpBars {
public:
    HpBars();

    /// Every frame, once the pieces and the camera have moved.
    void Sync(const Pieces& pieces, const Planes& planes);

private:
    struct Bar {
        OwnedObject root;
        std::array<Ref<Renderer>, FullHp> pips;
        int filled = 0;

        void Fill(int hp);
    };

    std::array<Bar, PieceCount> bars;
};

}  // namespace ludo
