#include "server/api/catalogs.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "server/api/json_writer.h"
#include "server/store/secrets.h"

namespace ludo::server {
namespace {

namespace fs = std::filesystem;
using Shelf = Catalogs::Shelf;

constexpr std::uintmax_t MaxFileSize = 32 << 20;
constexpr int KeyLength = 16;

struct ShelfRules {
    std::string_view folder;
    std::string_view messageType;
    std::vector<std::string_view> extensions;
};

const ShelfRules& RulesOf(Shelf shelf) {
    static const std::array<ShelfRules, 3> rules = {{{"sfx", "sfx", {".wav", ".mp3"}},
                                                     {"music", "board-music", {".wav", ".mp3"}},
                                                     {"background", "board-bg", {".png", ".jpg", ".jpeg"}}}};
    return rules[static_cast<int>(shelf)];
}

constexpr std::array AllShelves = {Shelf::Sounds, Shelf::Music, Shelf::Background};

/// Where `path` leads, when that is a regular file inside the shelf's folder (`shelf`, itself without links): a link
/// from one file of the folder to another is the operator's, while one that leads out of it could hand anyone any file
/// that the server may read, the database among them.
std::optional<fs::path> InsideShelf(const fs::path& shelf, const fs::path& path) {
    std::error_code error;
    fs::path real = fs::canonical(path, error);
    if (error || !fs::is_regular_file(real, error)) return std::nullopt;
    const auto [unmatched, rest] = std::ranges::mismatch(shelf, real);
    if (unmatched != shelf.end() || rest == real.end()) return std::nullopt;
    return real;
}

}  // namespace

Catalogs::Catalogs(fs::path dataFolder) : folder(std::move(dataFolder)) {
    for (const Shelf shelf : AllShelves) fs::create_directories(folder / RulesOf(shelf).folder);
    Rescan();
}

fs::path Catalogs::ShelfFolder(Shelf shelf) const {
    std::error_code error;
    const fs::path named = folder / RulesOf(shelf).folder;
    fs::path real = fs::canonical(named, error);
    return error ? named : real;
}

std::vector<Catalogs::File> Catalogs::Scan(Shelf shelf) const {
    std::vector<File> files;
    std::error_code error;
    const fs::path shelfFolder = ShelfFolder(shelf);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / RulesOf(shelf).folder, error)) {
        const std::string extension = ToLowerAscii(entry.path().extension().string());
        if (!std::ranges::count(RulesOf(shelf).extensions, extension) || !InsideShelf(shelfFolder, entry.path()))
            continue;
        const std::uintmax_t size = entry.file_size(error);
        if (error || size > MaxFileSize) continue;

        const auto changed = entry.last_write_time(error).time_since_epoch().count();
        const std::string version = Secrets::Digest(fmt::format("{} {} {}", entry.path().string(), size, changed));
        files.push_back({entry.path(), version.substr(0, KeyLength) + extension, shelf});
    }
    std::ranges::sort(files, {}, &File::path);
    return files;
}

std::vector<Shelf> Catalogs::Rescan() {
    std::vector<Shelf> changed;
    for (const Shelf shelf : AllShelves) {
        std::vector<File> files = Scan(shelf);
        std::vector<File>& known = shelves[static_cast<int>(shelf)];
        if (files != known) changed.push_back(shelf);
        known = std::move(files);
    }
    return changed;
}

std::string Catalogs::Describe(Shelf shelf, std::string_view host) const {
    const std::vector<File>& files = shelves[static_cast<int>(shelf)];
    const auto address = [&](const File& file) { return fmt::format("http://{}{}{}", host, FilesPath, file.key); };
    const auto id = [](const File& file) { return Utf::Encode(Utf::Decode(file.path.stem().string())); };

    JsonWriter json;
    json.Field("type", RulesOf(shelf).messageType);
    switch (shelf) {
        case Shelf::Sounds:
            json.Objects("items", files,
                         [&](const File& file) { json.Field("id", id(file)).Field("url", address(file)); });
            break;
        case Shelf::Music:
            for (const std::string_view slot : {"tense", "soft"}) {
                const auto file = std::ranges::find(files, slot, id);
                json.Field(slot, [&] { json.Field("url", file == files.end() ? "" : address(*file)); });
            }
            break;
        case Shelf::Background:
            json.Field("kind", files.empty() ? "builtin" : "image")
                .Field("url", files.empty() ? "" : address(files[0]));
            break;
    }
    return json.Take();
}

std::optional<fs::path> Catalogs::Locate(std::string_view key) const {
    for (const std::vector<File>& files : shelves) {
        const auto file = std::ranges::find(files, key, &File::key);
        // Looked at again: the file may have become a link since the last scan.
        if (file != files.end()) return InsideShelf(ShelfFolder(file->shelf), file->path);
    }
    return std::nullopt;
}

std::shared_ptr<const std::string> Catalogs::InTransit(const std::string& key) const {
    const auto found = inTransit.find(key);
    return found == inTransit.end() ? nullptr : found->second.lock();
}

std::shared_ptr<const std::string> Catalogs::Share(const std::string& key, std::string content) {
    if (auto shared = InTransit(key)) return shared;
    std::erase_if(inTransit, [](const auto& entry) { return entry.second.expired(); });
    auto shared = std::make_shared<const std::string>(std::move(content));
    inTransit[key] = shared;
    return shared;
}

}  // namespace ludo::server
