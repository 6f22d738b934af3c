#pragma once

namespace ludo {

/// Builds what the game starts with: the main camera, the sun, the board, the match controller and the account,
/// which signs the player in and opens the lobby.
void BuildFirstScene();

}  // namespace ludo
