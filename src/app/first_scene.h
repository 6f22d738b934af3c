#pragma once

namespace ludo {

/// Builds what the game starts with: the main camera, the sun, the board and the match controller, which opens all
/// else.
void BuildFirstScene();

}  // namespace ludo
