#pragma once

#include "server/game/board.h"

namespace ludo::server {

/// Makes an offered move with its shot and the cards of everyone it touches. The cells that cards add are folded
/// into the one move of the report.
///
/// A plane about to be sent back is saved by an escort, else by a shield, else by a counter, which sends the mover
/// back instead. A plane that is sent back loses its cards.
MoveReport PlayClassicMove(Planes& planes, SkillPack& cards, const LudoMove& move);

}  // namespace ludo::server
