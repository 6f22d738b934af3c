#pragma once

#include "look/kit.h"

namespace ludo::Kit {

/// The corner radius of the palette's enamel keys.
inline constexpr int EnamelCorner = 22;
/// White would bleach a gold plate.
inline constexpr Color GoldGloss{1, 0.97f, 0.76f};
/// Turns a plate that is nearly black into navy enamel.
inline constexpr Color NightGloss{0.2f, 0.34f, 0.95f, 0.62f};

/// Lays gloss and a bevel over a flat plate with corners of that radius, under whatever the plate carries, so that it
/// matches the painted keys.
void Glaze(UiObject plate, int radius, Color gloss = Color::White.WithAlpha(0.45f));

/// Darkens a card of the palette's bright blue glass, inside its rim, to the navy of the theme's sheets.
void Deepen(UiObject glassCard);

}  // namespace ludo::Kit
