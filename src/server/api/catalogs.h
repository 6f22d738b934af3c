#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ludo::server {

/// The sounds, music and background that the operator has put into the data folder:
/// - sfx/: WAV or MP3 files named after the sound they replace (`SoundNames::Sounds`), such as hop.wav;
/// - music/: "tense" and "soft" (`SoundNames::Music`), likewise;
/// - background/: a PNG or JPEG picture, the first by name.
/// A file that the catalogs leave out (another name, another kind, a file too large, one that does not begin as its
/// kind does, a link that leads out of its folder) is logged once, as a warning that names it and says why.
class Catalogs {
public:
    enum class Shelf { Sounds, Music, Background };

    /// Files are served at this path followed by a key, which changes with the file.
    static constexpr std::string_view FilesPath = "/files/";

    explicit Catalogs(std::filesystem::path dataFolder);

    /// Looks at the folders again, and returns those that have changed. A file is read again only when it has changed.
    std::vector<Shelf> Rescan();
    /// As a reply and as a push, for a client that reached the server under the name `host`.
    std::string Describe(Shelf shelf, std::string_view host) const;
    /// Only files that a catalog lists have a key, so no request can name any other. Catalogs list only regular files
    /// that lie inside their folder, also where a link leads to them, and none that a link leads to from elsewhere.
    std::optional<std::filesystem::path> Locate(std::string_view key) const;

    /// The content of a file while it is being sent to anyone, else null. A change makes every player fetch the file at
    /// once, and they all share this one copy.
    std::shared_ptr<const std::string> InTransit(const std::string& key) const;
    /// The same; when nobody is being sent the file, `content` becomes that copy.
    std::shared_ptr<const std::string> Share(const std::string& key, std::string content);

private:
    struct File {
        std::filesystem::path path;
        std::string key;
        Shelf shelf;

        bool operator==(const File&) const = default;
    };

    /// Why each file that the catalogs leave out is left out, by its path in the data folder.
    using Faults = std::map<std::filesystem::path, std::string>;

    /// Without links, where it can be found.
    std::filesystem::path ShelfFolder(Shelf shelf) const;
    std::vector<File> Scan(Shelf shelf, Faults& faults) const;
    /// The file that `entry` of the shelf gives, else none, and why in `faults`. `real` is `ShelfFolder(shelf)`.
    std::optional<File> Judge(Shelf shelf, const std::filesystem::directory_entry& entry,
                              const std::filesystem::path& real, Faults& faults) const;

    std::filesystem::path folder;
    std::array<std::vector<File>, 3> shelves;
    /// What the log has been told, so that it is told once.
    Faults told;
    std::map<std::string, std::weak_ptr<const std::string>> inTransit;
};

}  // namespace ludo::server
