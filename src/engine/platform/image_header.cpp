#include "engine/platform/image_header.h"

namespace ludo {
namespace {

using namespace std::string_view_literals;

/// Numbers in untrusted bytes; what lies past the end reads as 0.
struct Numbers {
    std::uint32_t At(std::size_t offset, std::size_t size) const {
        if (offset > bytes.size() || size > bytes.size() - offset) return 0;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value = value << 8 | static_cast<std::uint8_t>(bytes[offset + (bigEndian ? i : size - 1 - i)]);
        }
        return value;
    }

    std::string_view bytes;
    bool bigEndian = true;
};

int ExifOrientation(std::string_view exif) {
    constexpr std::uint32_t orientationTag = 0x0112;
    constexpr std::size_t entrySize = 12;
    constexpr std::size_t valueOffset = 8;

    const Numbers numbers{exif, exif.starts_with("MM")};
    const std::size_t directory = numbers.At(4, 4);
    for (std::size_t i = 0, count = numbers.At(directory, 2); i < count; ++i) {
        const std::size_t entry = directory + 2 + i * entrySize;
        const std::uint32_t value = numbers.At(entry + valueOffset, 2);
        if (numbers.At(entry, 2) == orientationTag && value >= 1 && value <= 8) return static_cast<int>(value);
    }
    return 1;
}

bool IsFrameMarker(std::uint32_t marker) {
    // In between lie the markers of the Huffman tables, of an extension and of arithmetic coding.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader> ReadJpeg(std::string_view bytes) {
    constexpr std::uint32_t exifMarker = 0xE1;
    constexpr std::string_view exifName = "Exif\0\0"sv;
    constexpr std::string_view endOfImage = "\xFF\xD9";

    const Numbers numbers{bytes};
    ImageHeader header{.format = ImageHeader::Format::Jpeg};
    // A segment is 0xFF, its marker, and its length including the length's own two bytes.
    for (std::size_t at = 2; at + 4 <= bytes.size() && numbers.At(at, 1) == 0xFF;) {
        const std::uint32_t marker = numbers.At(at + 1, 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t length = numbers.At(at + 2, 2);
        if (length < 2) break;
        const std::string_view content = bytes.substr(at + 4, length - 2);
        if (marker == exifMarker && content.starts_with(exifName)) {
            header.orientation = ExifOrientation(content.substr(exifName.size()));
        } else if (IsFrameMarker(marker)) {
            // The decoder would fill the missing part with grey and call it a success.
            if (bytes.find(endOfImage, at) == std::string_view::npos) break;
            header.height = Numbers{content}.At(1, 2);
            header.width = Numbers{content}.At(3, 2);
            return header;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::string_view bytes) {
    constexpr std::string_view pngStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
    if (bytes.starts_with(pngStart)) {
        const Numbers size{bytes.substr(pngStart.size())};
        return ImageHeader{.format = Format::Png, .width = size.At(0, 4), .height = size.At(4, 4)};
    }
    return bytes.starts_with("\xFF\xD8") ? ReadJpeg(bytes) : std::nullopt;
}

}  // namespace ludo
