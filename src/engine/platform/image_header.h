#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ludo {

/// What a picture file says about itself, read by its decoder's own rules without decoding the pixels: the size is the
/// one that decoding it gives.
struct ImageHeader {
    enum class Format { Png, Jpeg };

    /// None for another format, for a file that the decoder refuses before its pixels, and for a JPEG that was cut
    /// short or that has more scans than a usual encoder writes.
    static std::optional<ImageHeader> Read(std::string_view bytes);

    Format format = Format::Png;
    std::int64_t width = 0;
    std::int64_t height = 0;
    /// How the camera was held, as Exif numbers it: 1 (upright) to 8.
    int orientation = 1;
};

}  // namespace ludo
