/*
 * Holds the one open profile and hands out its folders. Both ways of opening end in `Use`, which
 * makes the folders, replaces the profile and then has `Settings` read its file. Asking for a
 * folder before that opens a temporary profile.
 */
#include "engine/platform/user_profile.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace ludo::UserProfile {

namespace fs = std::filesystem;

namespace {

struct Folders {
    fs::path config, data, cache;
    // Null for a lasting profile.
    std::unique_ptr<TemporaryFolder> temporary;
};

std::optional<Folders> opened;

Folders Inside(const fs::path& folder) {
    return {.config = folder, .data = folder / "data", .cache = folder / "cache"};
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    // A relative value is ignored, as the XDG standard demands, and the folder below the home is
    // used instead.
    if (const char* base = std::getenv(variable); base && base[0] == '/') return fs::path(base) / "ludo";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') throw std::runtime_error("There is no home folder: name one with --profile");
    return fs::path(home) / belowHome / "ludo";
}

void Use(Folders folders) {
    for (const fs::path& folder : {folders.config, folders.data, folders.cache}) {
        std::error_code error;
        // Only a folder made just now is closed to other users; an existing one keeps its
        // permissions.
        if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
        if (error) throw std::runtime_error(fmt::format("Cannot make {}: {}", folder.string(), error.message()));
    }
    opened = std::move(folders);
    // Must follow the assignment: loading asks for `ConfigFolder`, which without an open profile
    // would open a temporary one and load again.
    Settings::Load();
}

const Folders& Current() {
    if (!opened) OpenTemporary();
    return *opened;
}

}  // namespace

void Open(const fs::path& folder) {
    // Made absolute so that a later change of the working directory does not move the profile.
    if (!folder.empty()) return Use(Inside(fs::absolute(folder)));
    Use({.config = XdgFolder("XDG_CONFIG_HOME", ".config"),
         .data = XdgFolder("XDG_DATA_HOME", ".local/share"),
         .cache = XdgFolder("XDG_CACHE_HOME", ".cache")});
}

void OpenTemporary() {
    auto temporary = std::make_unique<TemporaryFolder>();
    Folders folders = Inside(temporary->Path());
    folders.temporary = std::move(temporary);
    Use(std::move(folders));
}

const fs::path& ConfigFolder() {
    return Current().config;
}

const fs::path& DataFolder() {
    return Current().data;
}

const fs::path& CacheFolder() {
    return Current().cache;
}

}  // namespace ludo::UserProfile
