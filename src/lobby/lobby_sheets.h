#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "look/kit.h"

/// The small cards that the lobby lays over its pages. Each replaces an earlier one of its kind, and closes itself
/// before it calls back.
namespace ludo::LobbySheets {

/// Asks for a room's password. `done` gets it trimmed; the server judges it.
void AskCode(Object& canvas, std::string_view title, std::string_view action, std::function<void(std::string)> done);

/// A message with one key.
void ShowNotice(Object& canvas, std::string_view message, Kit::Action again);

/// Asks which game a friend is to be invited to. A tap beside the card closes it.
void AskGame(Object& canvas, std::function<void(std::string_view kind)> chosen);

/// Shows an invite link, with the key that copies it.
void OfferLink(Object& canvas, std::string_view link, Kit::Action copy);

}  // namespace ludo::LobbySheets
