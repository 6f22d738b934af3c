#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ludo {

/// The profile's stored integers and strings. A key that is absent, or holds the other kind, reads as the fallback.
/// Every change is on its way to the disk at once, so there is nothing to save: a thread of its own writes the file
/// whole, so that a slow disk never holds up a frame. A crash may lose the changes of its last moment, never part of
/// them.
namespace Settings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
/// Makes the changes that `changes` makes reach the disk in one write, so that no crash can keep only some of them:
///
///     Settings::Together([&] { Settings::SetString("user", user); Settings::SetString("pass", sealed); });
void Together(const std::function<void()>& changes);

/// Returns once every change made so far is on the disk. Leaving the process does this too.
void Flush();

/// Reads the profile's file anew; `UserProfile` calls this. A broken file is set aside with a warning.
void Load();

}  // namespace Settings

}  // namespace ludo
