/*
 * Finds resource files by name in a list of folders and reads or decodes them. `Picture`, `Text`
 * and `Bytes` all end in `Find`, which checks the name and then walks `SearchOrder`: overlays
 * first, then the asset folder. A `PictureReadAhead` publishes itself through `readAhead`, and
 * `Picture` takes a listed result from it once before it decodes for itself. The overlay list has
 * a mutex, as loads may come from several threads.
 */
#include "engine/platform/resources.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <SDL_filesystem.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"

namespace ludo {

namespace fs = std::filesystem;

namespace {

struct Overlay {
    fs::path folder;
    ResourceOverlay::Mode mode;
};

std::mutex overlayMutex;
std::vector<Overlay> overlays;

std::vector<fs::path> SearchOrder() {
    const std::lock_guard lock(overlayMutex);
    std::vector<fs::path> folders;
    // The newest overlay is asked first. One in the mode `Instead` ends the list, which hides the
    // older overlays as well as the assets.
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
        folders.push_back(overlay->folder);
        if (overlay->mode == ResourceOverlay::Mode::Instead) return folders;
    }
    // An empty folder would turn the names into paths relative to the working directory.
    if (!Resources::Folder().empty()) folders.push_back(Resources::Folder());
    return folders;
}

bool StaysInside(std::string_view name) {
    // The length is given because a plain literal would end at its zero byte. Such a byte in a
    // name would cut the path short when the system opens it.
    if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    const fs::path path(name);
    // Even "A/../B" is refused, though it would stay inside: no part may be "..".
    return !path.has_root_path() && std::ranges::find(path, fs::path("..")) == path.end();
}

fs::path LocateAssets() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    for (const char* place : {"../share/ludo", "../../assets"}) {
        std::error_code error;
        if (!programFolder) break;
        // `canonical` fails on a path that does not exist, so this also tests for the folder.
        if (fs::path folder = fs::canonical(fs::path(programFolder.get()) / place, error); !error) return folder;
    }
    Log::Warn("There is no asset folder beside the program");
    return {};
}

std::atomic<PictureReadAhead*> readAhead = nullptr;

std::optional<Bitmap> DecodePicture(std::string_view name) {
    const std::optional<std::string> bytes = Resources::Bytes(name, {".png", ".jpg"});
    if (!bytes) return std::nullopt;
    std::optional<Bitmap> picture = DecodeImage(*bytes);
    if (!picture) Log::Warn("The picture \"{}\" is left out", name);
    return picture;
}

}  // namespace

std::optional<fs::path> Resources::Find(std::string_view name, std::initializer_list<std::string_view> extensions) {
    if (name.empty()) return std::nullopt;
    if (!StaysInside(name)) {
        Log::Warn("The resource name \"{}\" leads out of the asset folder", name);
        return std::nullopt;
    }
    // The folder counts before the extension: an overlay's ".jpg" wins over a ".png" in the
    // assets.
    for (const fs::path& folder : SearchOrder()) {
        for (const std::string_view extension : extensions) {
            fs::path file = folder / std::string(name).append(extension);
            if (std::error_code error; fs::is_regular_file(file, error)) return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Bytes(std::string_view name, std::initializer_list<std::string_view> extensions) {
    const std::optional<fs::path> file = Find(name, extensions);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Resources::Text(std::string_view name) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> text = Bytes(name, {".txt"});
    if (text && text->starts_with(byteOrderMark)) text->erase(0, byteOrderMark.size());
    return text;
}

struct PictureReadAhead::Entry {
    /// Whoever comes first decodes; the other waits for that.
    void Read() {
        std::call_once(read, [this] { picture = DecodePicture(name); });
    }

    std::string name;
    std::once_flag read;
    std::optional<Bitmap> picture;
    // Set by the first `Picture` call for this name, which moves the bitmap out. Later calls must
    // decode anew.
    std::atomic_flag taken;
};

// The entries get their final number here, since their flags cannot be moved and the reader holds
// references to them.
PictureReadAhead::PictureReadAhead(std::initializer_list<std::string_view> names) : entries(names.size()) {
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].name = names.begin()[i];
    reader = std::jthread{[this](const std::stop_token& stop) {
        for (Entry& entry : entries) {
            // A stop skips the entries still to come, but a decode under way is finished first.
            if (!stop.stop_requested()) entry.Read();
        }
    }};
    // Published only when every name is filled in, because `Picture` searches the names without a
    // lock.
    readAhead = this;
}

PictureReadAhead::~PictureReadAhead() {
    // Cleared before the members go. The reader is declared after the entries, so it is joined
    // while they still exist.
    readAhead = nullptr;
}

std::optional<Bitmap> Resources::Picture(std::string_view name) {
    if (PictureReadAhead* ahead = readAhead) {
        const auto entry = std::ranges::find(ahead->entries, name, &PictureReadAhead::Entry::name);
        if (entry != ahead->entries.end() && !entry->taken.test_and_set()) {
            entry->Read();
            return std::move(entry->picture);
        }
    }
    return DecodePicture(name);
}

const fs::path& Resources::Folder() {
    // Looked up once, on first use, even when several threads ask together.
    static const fs::path folder = LocateAssets();
    return folder;
}

ResourceOverlay::ResourceOverlay(fs::path folder, Mode mode) {
    const std::lock_guard lock(overlayMutex);
    overlays.push_back({std::move(folder), mode});
}

ResourceOverlay::~ResourceOverlay() {
    const std::lock_guard lock(overlayMutex);
    // Removes the newest overlay, whichever object is destroyed, so overlays must end in the
    // reverse order of their making.
    overlays.pop_back();
}

}  // namespace ludo
