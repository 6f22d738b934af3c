/*
 * Describes the machine, the app and the user's language, and gives access to the clipboard. Model
 * and system are read once and cached, while the identifier is kept in `Settings`. An unreadable
 * source yields an empty text, not an error.
 */
#include "engine/platform/device.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/core/utf.h"
#include "engine/platform/settings.h"

namespace ludo {
namespace {

std::string launchAddress;
std::string privateClipboard;

/// What follows `start` on the first line of the file that begins with it.
std::string LineAfter(const char* file, std::string_view start) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // An empty `start` matches the first line, which is how `Model` reads its file.
        if (line.starts_with(start)) return Utf::Trim(line.substr(start.size()));
    }
    return {};
}

std::string DescribeSystem() {
    const std::string distribution = ReplaceAll(LineAfter("/etc/os-release", "PRETTY_NAME="), "\"", "");
    utsname kernel{};
    uname(&kernel);
    // Without a distribution name the text would begin with a space, which `Trim` removes.
    return Utf::Trim(fmt::format("{} {} {} {}", distribution, kernel.sysname, kernel.release, kernel.machine));
}

/// "zh_TW.UTF-8" as "zh-TW"; of a list, the first. The "C" locale names no language.
std::string LanguageTag(std::string_view locale) {
    // Cuts at the encoding, modifier or next list entry: "en_US:en" gives "en-US", and "C.UTF-8"
    // gives "C" and so an empty tag.
    const std::string name(locale.substr(0, locale.find_first_of(".@:")));
    return name == "C" || name == "POSIX" ? "" : ReplaceAll(name, "_", "-");
}

}  // namespace

const std::string& Device::Model() {
    static const std::string model = LineAfter("/sys/class/dmi/id/product_name", "");
    return model;
}

const std::string& Device::OperatingSystem() {
    static const std::string system = DescribeSystem();
    return system;
}

std::string Device::Identifier() {
    constexpr std::string_view key = "device.id";
    std::string identifier = Settings::GetString(key);
    // Made on first use and stored, so later calls return the same one. Zero padding makes it 32
    // hex digits whatever the four numbers are.
    if (identifier.empty()) {
        std::random_device random;
        identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        Settings::SetString(key, identifier);
    }
    return identifier;
}

std::string_view Device::AppVersion() {
    return LUDO_VERSION;
}

std::string Device::Locale() {
    // The first variable that is set and not empty decides, even if it names no language: with
    // LC_ALL as "C", LANG is not consulted.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return LanguageTag(value);
    }
    return {};
}

const std::string& Device::LaunchAddress() {
    return launchAddress;
}

void Device::SetLaunchAddress(std::string address) {
    launchAddress = std::move(address);
}

std::string Clipboard::Text() {
    // Without SDL's video there is no system clipboard, so text stays within the process. It is
    // not carried over if video starts later.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return privateClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(text.c_str());
    } else {
        privateClipboard = text;
    }
}

}  // namespace ludo
