#pragma once

#include <optional>
#include <string>

#include "engine/net/http.h"

/// The ways by which a picture becomes the Portrait. Whatever fails leaves the portrait as it is, without a word.
namespace ludo::PortraitUpload {

/// The portrait that the server keeps.
Task FetchAvatar();
/// Uploads one of the game's own pictures, named as for LudoHomeArt::Named.
Task UseDefaultFace(std::string resource);
/// Waits up to two minutes for the player to choose a picture, and uploads it.
Task PickFromAlbum();

/// What is sent for a file with that extension (".jpg"): a small PNG or JPEG as it is, anything else scaled down to a
/// PNG. None when it cannot be made to fit.
std::optional<FilePart> Prepare(std::string bytes, std::string extension);

}  // namespace ludo::PortraitUpload
