#pragma once

#include "lobby/lobby_shell.h"

namespace ludo {

class LudoLobby;

/// The top bar of the home page, the hall and the waiting room: who the player is, their points, and four keys.
void BuildHomeBar(UiObject page, const PageFrame& frame, LudoLobby& lobby);

}  // namespace ludo
