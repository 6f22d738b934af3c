#pragma once

#include <filesystem>

namespace ludo {

/// The folders of one player's settings, key and cache. Two profiles are two players.
/// Until one is opened the profile is a temporary one, so a test never touches the real player's files.
namespace UserProfile {

/// Opens the profile in `folder`, or with an empty path the one in the user's XDG folders, and reads its
/// `Settings`. Missing folders are made; throws `std::runtime_error` with a line for the player when they cannot be.
void Open(const std::filesystem::path& folder);
/// Opens a new, empty profile that lasts until the next one is opened or the program ends.
void OpenTemporary();

const std::filesystem::path& ConfigFolder();
const std::filesystem::path& DataFolder();
/// For files that may be deleted at any time.
const std::filesystem::path& CacheFolder();

}  // namespace UserProfile

}  // namespace ludo
