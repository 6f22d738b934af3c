#pragma once

#include "engine/core/object.h"

namespace ludo {

/// Makes "LudoBoard" at the origin, with the named children of BoardParts: empty markers for the cells, runways, home
/// arrows and pads, and a plain MeshRenderer for each plane piece and finish marker. ClassicBoard::Apply gives it its
/// looks.
Object& BuildBareBoard();

}  // namespace ludo
