#pragma once

#include "engine/render/sprite.h"

/// The painters behind the palette. Each call paints a new sprite: screens use the kept ones of LudoFinish.
namespace ludo::PlatePainters {

struct Enamel {
    Color upper, lower;
    Color lip, line;  ///< Along the bottom edge.
    Color shine;
};

struct Jewel {
    Color deep, mid, hot;
};

struct TintedGlass {
    Color tint, shine;
    float bodyAlpha;
};

SpritePtr Paint(const Enamel& enamel);
SpritePtr Paint(const Jewel& jewel);
SpritePtr Paint(const TintedGlass& glass);
SpritePtr Card();
SpritePtr Metal();
SpritePtr Orb(Color ink);

}  // namespace ludo::PlatePainters
