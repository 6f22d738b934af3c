#pragma once

#include "engine/canvas/ui_rect.h"

namespace ludo {

/// Fills the guess panel of a league game, which has no guessing, with how the league is scored.
void BuildLeaguePanel(UiObject panel);

}  // namespace ludo
