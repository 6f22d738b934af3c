#pragma once

#include "look/kit.h"

namespace ludo {

class LudoGuessUI;

/// Builds the small menu that the gear opens, hidden under a shade on `canvas`, and returns its rectangle for the
/// caller to place. It takes in the guess panel's history key (unless this is a `practice` board) and its extras.
UiRect& BuildSettingsSheet(UiObject canvas, Image& gear, LudoGuessUI& guess, bool practice, Kit::Action back);

}  // namespace ludo
