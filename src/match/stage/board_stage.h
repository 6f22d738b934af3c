#pragma once

#include "board/effects/ludo_close_up.h"
#include "board/effects/ludo_die.h"
#include "match/stage/hp_bars.h"
#include "match/stage/pieces.h"

namespace ludo {

/// The dressed classic board, and all that stands on it. A decoration that cannot be made is left out with a warning,
/// and the board plays without it.
class BoardStage {
public:
    /// `planes` outlive the stage: its hangar pads watch them. Throws what Pieces throws.
    BoardStage(Object& board, const Planes& planes, Camera* wide);

    Pieces pieces;
    HpBars bars;
    Ref<LudoDie> die;
    Ref<LudoCloseUp> closeUp;

private:
    void Decorate(Object& board, const Planes& planes, Camera* wide);

    OwnedObject pads;
};

}  // namespace ludo
