/*
 * Makes the board for a kind of game: India has its own, and anything else gets the classic one.
 */
#include "server/game/board.h"

#include "server/game/classic_board.h"
#include "server/game/india_board.h"

namespace ludo::server {

std::unique_ptr<Board> Board::Make(GameKind kind) {
    if (kind == GameKind::India) return std::make_unique<IndiaBoard>();
    return std::make_unique<ClassicBoard>();
}

}  // namespace ludo::server
