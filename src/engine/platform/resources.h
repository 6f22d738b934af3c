#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/bitmap.h"

namespace ludo {

/// The files that ship with the game, by name: "A/B" is assets/A/B plus the extension of its kind.
/// Art is optional, so a missing resource is none without a warning. A name can never leave the asset folder.
/// Nothing is cached here, and any thread may load.
namespace Resources {

/// The file of `name` with the first of the extensions (such as ".glb") that exists.
std::optional<std::filesystem::path> Find(std::string_view name, std::initializer_list<std::string_view> extensions);
std::optional<std::string> Bytes(std::string_view name, std::initializer_list<std::string_view> extensions);
/// A ".txt" file, without its byte-order mark.
std::optional<std::string> Text(std::string_view name);
/// A ".png" or ".jpg" file, decoded.
std::optional<Bitmap> Picture(std::string_view name);

/// Found from where the program is: share/ludo when installed, else assets/ above the build folder.
/// Empty when there is neither.
const std::filesystem::path& Folder();

}  // namespace Resources

/// Decodes large pictures on a thread of its own, in the order given, so that the frame which first asks for one does
/// not stall. While it lives, the first `Resources::Picture` of each takes the result. There is one at a time.
class PictureReadAhead {
public:
    explicit PictureReadAhead(std::initializer_list<std::string_view> names);
    ~PictureReadAhead();

private:
    friend std::optional<Bitmap> Resources::Picture(std::string_view name);
    struct Entry;

    std::vector<Entry> entries;
    std::jthread reader;
};

/// For tests: while it lives, resources are looked for in `folder` first.
class ResourceOverlay {
public:
    enum class Mode {
        Above,    ///< what the folder lacks still comes from the assets
        Instead,  ///< what the folder lacks is missing
    };

    explicit ResourceOverlay(std::filesystem::path folder, Mode mode = Mode::Above);
    ~ResourceOverlay();
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;
};

}  // namespace ludo
