#include "server/api/catalogs.h"

#include <algorithm>
#include <fstream>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "audio/names/sound_names.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "server/api/json_writer.h"
#include "server/store/secrets.h"

namespace ludo::server {
namespace {

namespace fs = std::filesystem;
using Shelf = Catalogs::Shelf;

constexpr std::uintmax_t MaxFileSize = 32 << 20;
constexpr int KeyLength = 16;

struct FileKind {
    /// In lower case.
    std::string_view extension;
    /// What a file of it is, for the log.
    std::string_view name;
};

struct ShelfRules {
    std::string_view folder;
    std::string_view messageType;
    std::vector<FileKind> kinds;
    /// What its files may be called; empty: anything.
    std::span<const std::string_view> names;
    /// What its files are, for the log.
    std::string_view what;
};

const ShelfRules& RulesOf(Shelf shelf) {
    static const std::vector<FileKind> sounds = {{".wav", "a WAV sound"}, {".mp3", "an MP3 sound"}};
    static const std::array<ShelfRules, 3> rules = {{
        {"sfx", "sfx", sounds, SoundNames::Sounds, "a WAV or MP3 sound"},
        {"music", "board-music", sounds, SoundNames::Music, "a WAV or MP3 sound"},
        {"background",
         "board-bg",
         {{".png", "a PNG picture"}, {".jpg", "a JPEG picture"}, {".jpeg", "a JPEG picture"}},
         {},
         "a PNG or JPEG picture"},
    }};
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

/// The name of a file as the catalogs give it.
std::string IdOf(const fs::path& path) {
    return Utf::Encode(Utf::Decode(path.stem().string()));
}

/// Whether a RIFF file holds a WAV sound's format chunk among its first chunks.
bool BeginsWav(std::string_view head) {
    if (head.size() < 12 || !head.starts_with("RIFF") || head.substr(8, 4) != "WAVE") return false;
    for (std::size_t chunk = 12; chunk + 8 <= head.size();) {
        if (head.substr(chunk, 4) == "fmt ") return true;
        std::uint32_t size = 0;
        for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(head[chunk + 4 + i]);
        chunk += 8 + size + size % 2;
    }
    return false;
}

/// Whether `bytes` begin with the header of an MPEG audio frame.
bool BeginsMpegFrame(std::string_view bytes) {
    if (bytes.size() < 4) return false;
    const auto byte = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    const int version = byte(1) >> 3 & 3, layer = byte(1) >> 1 & 3, rate = byte(2) >> 4, frequency = byte(2) >> 2 & 3;
    return byte(0) == 0xff && (byte(1) & 0xe0) == 0xe0 && version != 1 && layer != 0 && rate != 15 && frequency != 3;
}

/// The bytes that a sniff reads: enough for the first chunks of a WAV file.
constexpr std::size_t HeadLength = 4096;

/// Whether the file at `path` begins as a file of `extension` does, which is how the game will read it. An MP3 file's
/// first frame may follow a tag.
bool ReadsAs(const fs::path& path, std::string_view extension) {
    std::ifstream file(path, std::ios::binary);
    std::string head(HeadLength, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    if (extension == ".wav") return BeginsWav(head);
    if (extension == ".png") return head.starts_with("\x89PNG\r\n\x1a\n");
    if (extension == ".jpg" || extension == ".jpeg") return head.starts_with("\xff\xd8\xff");

    constexpr std::size_t TagHeader = 10;
    if (!head.starts_with("ID3") || head.size() < TagHeader) return BeginsMpegFrame(head);
    std::size_t tagLength = TagHeader + ((head[5] & 0x10) != 0 ? TagHeader : 0);
    for (int i = 6; i < 10; ++i) tagLength += static_cast<std::size_t>(head[i] & 0x7f) << (7 * (9 - i));
    std::string frame(4, '\0');
    file.clear();
    file.seekg(static_cast<std::streamoff>(tagLength));
    file.read(frame.data(), static_cast<std::streamsize>(frame.size()));
    return file.gcount() == 4 && BeginsMpegFrame(frame);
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

std::optional<Catalogs::File> Catalogs::Judge(Shelf shelf, const fs::directory_entry& entry, const fs::path& real,
                                              Faults& faults) const {
    const ShelfRules& rules = RulesOf(shelf);
    const fs::path shown = fs::path(rules.folder) / entry.path().filename();
    const auto fault = [&](std::string why) {
        faults[shown] = std::move(why);
        return std::nullopt;
    };
    std::error_code error;
    if (!InsideShelf(real, entry.path())) {
        // A folder is the operator's own business; a link that leads nowhere of ours is worth a word.
        if (!entry.is_symlink(error)) return std::nullopt;
        return fault(fmt::format("it is a link to no file inside {}/", rules.folder));
    }

    const std::string extension = ToLowerAscii(entry.path().extension().string());
    const auto kind = std::ranges::find(rules.kinds, extension, &FileKind::extension);
    if (kind == rules.kinds.end()) return fault(fmt::format("it is not {}", rules.what));
    const std::string id = IdOf(entry.path());
    if (!rules.names.empty() && !std::ranges::count(rules.names, id))
        return fault(fmt::format("\"{}\" is none of the names {}", id, fmt::join(rules.names, ", ")));
    const std::uintmax_t size = entry.file_size(error);
    if (error || size > MaxFileSize) return fault(fmt::format("it is larger than {} MiB", MaxFileSize >> 20));

    const auto changed = entry.last_write_time(error).time_since_epoch().count();
    const std::string version = Secrets::Digest(fmt::format("{} {} {}", entry.path().string(), size, changed));
    File file{entry.path(), version.substr(0, KeyLength) + extension, shelf};
    // A file that has not changed since it was read is still what it was.
    const std::vector<File>& known = shelves[static_cast<int>(shelf)];
    if (std::ranges::count(known, file) == 0 && !ReadsAs(entry.path(), extension))
        return fault(fmt::format("it cannot be read as {}", kind->name));
    return file;
}

std::vector<Catalogs::File> Catalogs::Scan(Shelf shelf, Faults& faults) const {
    std::vector<File> files;
    std::error_code error;
    const fs::path shelfFolder = ShelfFolder(shelf);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / RulesOf(shelf).folder, error)) {
        if (std::optional<File> file = Judge(shelf, entry, shelfFolder, faults)) files.push_back(std::move(*file));
    }
    std::ranges::sort(files, {}, &File::path);
    return files;
}

std::vector<Shelf> Catalogs::Rescan() {
    std::vector<Shelf> changed;
    Faults found;
    for (const Shelf shelf : AllShelves) {
        std::vector<File> files = Scan(shelf, found);
        std::vector<File>& known = shelves[static_cast<int>(shelf)];
        if (files != known) changed.push_back(shelf);
        known = std::move(files);
    }
    for (const auto& [path, why] : found) {
        const auto before = told.find(path);
        if (before == told.end() || before->second != why)
            Log::Warn("[Server] {} in the data folder is not used: {}", path.generic_string(), why);
    }
    told = std::move(found);
    return changed;
}

std::string Catalogs::Describe(Shelf shelf, std::string_view host) const {
    const std::vector<File>& files = shelves[static_cast<int>(shelf)];
    const auto address = [&](const File& file) { return fmt::format("http://{}{}{}", host, FilesPath, file.key); };
    const auto id = [](const File& file) { return IdOf(file.path); };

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
