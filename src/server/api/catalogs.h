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
/// - sfx/: WAV or MP3 files named after the cue they replace, such as hop.wav;
/// - music/: "tense" and "soft", likewise;
/// - background/: a PNG or JPEG picture, the first by name.
class Catalogs {
public:
    enum class Shelf { Sounds, Music, Background };

    /// Files are served at this path followed by a key, which changes with the file.
    static constexpr std::string_view FilesPath = "/files/";

    explicit Catalogs(std::filesystem::path dataFolder);

    /// Looks at the folders again, and returns those that have changed.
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

    /// Without links, where it can be found.
    std::filesystem::path ShelfFolder(Shelf shelf) const;
    std::vector<File> Scan(Shelf shelf) const;

    std::filesystem::path folder;
    std::array<std::vector<File>, 3> shelves;
    std::map<std::string, std::weak_ptr<const std::string>> inTransit;
};

}  // namespace ludo::server
