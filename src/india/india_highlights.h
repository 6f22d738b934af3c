#pragma once

#include "india/india_board.h"
#include "india/india_pieces.h"
#include "match/rules/plane_state.h"

namespace ludo {

/// The lights of the board: tiles flash under pieces, docks pulse for pieces that may leave and glow once they have,
/// and a flag rises in the dock of a piece that is home.
class IndiaHighlights {
public:
    IndiaHighlights(Object& parent, IndiaBoard::Parts boardParts);
    IndiaHighlights(const IndiaHighlights&) = delete;
    IndiaHighlights& operator=(const IndiaHighlights&) = delete;

    /// Every frame.
    void Show(const IndiaPieces& pieces, PieceSet choices);

private:
    void PulseDocks(const IndiaPosition& position, PieceSet choices) const;
    void PulseTiles(const IndiaPieces& pieces) const;

    IndiaBoard::Parts board;
    /// The hangar marks read it from here.
    Planes padState;
};

}  // namespace ludo
