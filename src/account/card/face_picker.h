#pragma once

#include "engine/canvas/ui_rect.h"

namespace ludo {

class AccountSession;

/// Lays the choice of a portrait over `page`: four animal faces, and the player's own pictures. Any tap beside them
/// closes it.
void OpenFacePick(UiObject page, AccountSession& session);

}  // namespace ludo
