#pragma once

#include "engine/core/task.h"
#include "match/stage/pieces.h"
#include "match/steps/move_path.h"

/// How one piece travels, with its sounds, sparks and pilot. `pieces` must outlive the task.
namespace ludo::PieceMotion {

/// From wherever the piece is to where the hop lands.
Task Fly(const Pieces* pieces, int plane, Hop hop);
/// A captured piece goes back to its hangar spot.
Task HopHome(const Pieces* pieces, int plane, float seconds);
/// A piece that has reached home turns, rises past the camera and is gone.
Task Ascend(Pieces* pieces, int plane);

}  // namespace ludo::PieceMotion
