#pragma once

#include "engine/core/object.h"

/// Gives the classic board its looks: plastic cells on the lattice, white dots, plane icons, the sea crossings, a dark
/// base and a gold rim. All its materials have names that begin with "棋盘".
namespace ludo::ClassicBoard {

/// Dresses the named parts of `board` and moves them, and the planes, onto the lattice, which is centred on the cells
/// as they lie. Whatever else the board shows or collides with, except the planes, is switched off. A part that is
/// missing is skipped; without "航线_0" nothing happens. It may be called again.
void Apply(Object& board);
/// The last Apply dressed a board completely.
bool Ready();

/// Repaints the board's materials and forces them back onto its parts.
void Recolor(Object& board);

}  // namespace ludo::ClassicBoard
