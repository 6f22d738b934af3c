#pragma once

#include "engine/render/texture.h"

namespace ludo {

/// For the top of the base slab: white, darkening round the feet of the tiles, runways and pads. They cast no shadows,
/// and without it would seem to float.
TexturePtr PaintContactShade();

}  // namespace ludo
