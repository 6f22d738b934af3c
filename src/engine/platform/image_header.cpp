#include "engine/platform/image_header.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace ludo {
namespace {

using namespace std::string_view_literals;

// The size comes from the very libraries that decode the picture, read by their own rules: a reader of our own that
// parsed the file in another way could be shown a small frame while the decoder finds a large one. Both libraries
// report a broken file by a call that never returns, so each reading jumps back to where it began; the functions that
// do so hold nothing that needs destroying.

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

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
};

/// What the JPEG decoder reads before the first scan.
struct JpegStart {
    bool read = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int orientation = 1;
    /// Where the first scan's data begins.
    std::size_t scanAt = 0;
};

JpegStart ReadJpegStart(std::string_view bytes) {
    constexpr int exifMarker = JPEG_APP0 + 1;
    constexpr unsigned int longestSegment = 0xFFFF;
    constexpr std::string_view exifName = "Exif\0\0"sv;

    JpegStart start;
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr failing) {
        std::longjmp(reinterpret_cast<JpegErrors*>(failing->err)->failed, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {};
    if (setjmp(errors.failed) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_save_markers(&info, exifMarker, longestSegment);
        if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
            start = {.read = true,
                     .width = info.image_width,
                     .height = info.image_height,
                     .scanAt = bytes.size() - info.src->bytes_in_buffer};
            for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
                const std::string_view content(reinterpret_cast<const char*>(marker->data), marker->data_length);
                if (marker->marker == exifMarker && content.starts_with(exifName)) {
                    start.orientation = ExifOrientation(content.substr(exifName.size()));
                    break;
                }
            }
        }
    }
    jpeg_destroy_decompress(&info);
    return start;
}

/// How many scans a file holds at most. Every scan begins with its marker, and the bytes of a scan's data never pair
/// so, while the contents of other segments may: those only count more.
std::size_t ScansAtMost(std::string_view bytes) {
    constexpr std::string_view startOfScan = "\xFF\xDA";
    std::size_t scans = 0;
    for (std::size_t at = bytes.find(startOfScan); at != std::string_view::npos; at = bytes.find(startOfScan, at + 2)) {
        ++scans;
    }
    return scans;
}

std::optional<ImageHeader> ReadJpeg(std::string_view bytes) {
    constexpr std::string_view endOfImage = "\xFF\xD9";
    // Each scan is a pass of the decoder over the whole frame, so that a small file of many short scans could hold it
    // for minutes; the progressive files of usual encoders have about ten.
    constexpr std::size_t mostScans = 100;
    const JpegStart start = ReadJpegStart(bytes);
    // The decoder would fill the missing part with grey and call it a success.
    if (!start.read || bytes.find(endOfImage, start.scanAt) == std::string_view::npos) return std::nullopt;
    if (ScansAtMost(bytes) > mostScans) return std::nullopt;
    return ImageHeader{.format = ImageHeader::Format::Jpeg,
                       .width = start.width,
                       .height = start.height,
                       .orientation = start.orientation};
}

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

/// What the PNG decoder reads before the pixels.
struct PngStart {
    bool read = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

PngStart ReadPngStart(std::string_view bytes) {
    PngStart start;
    PngSource source{bytes};
    const auto fail = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
    const auto ignore = [](png_structp, png_const_charp) {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, [](png_structp reading, png_bytep out, std::size_t size) {
            auto& from = *static_cast<PngSource*>(png_get_io_ptr(reading));
            if (size > from.bytes.size() - from.at) png_error(reading, "cut short");
            std::memcpy(out, from.bytes.data() + from.at, size);
            from.at += size;
        });
        png_read_info(png, info);
        start = {.read = true, .width = png_get_image_width(png, info), .height = png_get_image_height(png, info)};
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return start;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::string_view bytes) {
    constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n"sv;
    if (bytes.starts_with(pngSignature)) {
        const PngStart start = ReadPngStart(bytes);
        if (!start.read) return std::nullopt;
        return ImageHeader{.format = Format::Png, .width = start.width, .height = start.height};
    }
    return bytes.starts_with("\xFF\xD8") ? ReadJpeg(bytes) : std::nullopt;
}

}  // namespace ludo
