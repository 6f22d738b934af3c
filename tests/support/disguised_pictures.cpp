/*
 * Encodes a bitmap as JPEG or PNG and inserts hand-built bytes near the front. JPEG insertions go
 * in at offset 2, right behind the two-byte start marker; PNG ones go in behind the signature or
 * behind the header chunk. The small helpers above the public functions build the frames and
 * chunks, with big-endian numbers as both formats want them.
 */
#include "support/disguised_pictures.h"

#include <cstdint>

#include "engine/platform/image_codec.h"

namespace ludo::DisguisedPictures {
namespace {

using namespace std::string_literals;

std::string BigEndian(std::uint32_t value, int size) {
    std::string bytes;
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
    return bytes;
}

/// A baseline frame of three components, which use the tables of the file that it is put into.
std::string JpegFrame(int width, int height) {
    // The length 0x11 is 17: two bytes for itself, one for precision, four for the sides, one for
    // the component count and nine for the components. The `s` suffix keeps the zero bytes, at
    // which a plain C string would end.
    return "\xFF\xC0\0\x11\x08"s + BigEndian(height, 2) + BigEndian(width, 2) +
           "\x03\x01\x22\0\x02\x11\x01\x03\x11\x01"s;
}

std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

std::string PngChunk(std::string_view type, std::string_view content) {
    const std::string checked = std::string(type) + std::string(content);
    // The length counts the content alone, but the checksum covers the type too.
    return BigEndian(content.size(), 4) + checked + BigEndian(Crc(checked), 4);
}

constexpr std::size_t PngStart = 8;
constexpr std::size_t PngHeaderEnd = PngStart + 4 + 4 + 13 + 4;

}  // namespace

std::string AfterLengthlessMarker(const Bitmap& real, std::string_view lead) {
    // The segment that follows is an application's, whose marker 0xFF 0xEF reads as a length of 65,519.
    constexpr std::size_t segmentLength = 0xFFFF;
    // With a two-byte lead the segment starts at 4, so the misread length leads to 4 + 65,519 =
    // 65,523. That is index 65,519 of the segment's 65,537 bytes, which leaves room for the ten
    // decoy bytes.
    constexpr std::size_t landing = 2 + 2 + 0xFFEF;
    std::string segment = "\xFF\xEF"s + BigEndian(segmentLength, 2) + std::string(segmentLength - 2, '\0');
    const std::size_t segmentAt = 2 + lead.size();
    const std::string decoy = JpegFrame(DecoySide, DecoySide).substr(0, 10);
    segment.replace(landing - segmentAt, decoy.size(), decoy);
    return EncodeJpeg(real).insert(2, std::string(lead) + segment);
}

std::string TwoFrames(const Bitmap& real) {
    return EncodeJpeg(real).insert(2, JpegFrame(DecoySide, DecoySide));
}

std::string StrayBytesFirst(const Bitmap& real) {
    return EncodeJpeg(real).insert(2, "stray\0bytes"s);
}

std::string TwoPngHeaders(const Bitmap& real) {
    const std::string decoy = BigEndian(DecoySide, 4) + BigEndian(DecoySide, 4) + "\x08\x06\0\0\0"s;
    return EncodePng(real).insert(PngStart, PngChunk("IHDR", decoy));
}

std::string AnimatedPng(const Bitmap& real) {
    constexpr std::uint32_t frameSide = 16384;
    const std::string control = PngChunk("acTL", BigEndian(1, 4) + BigEndian(0, 4));
    const std::string frame = PngChunk("fcTL", BigEndian(0, 4) + BigEndian(frameSide, 4) + BigEndian(frameSide, 4) +
                                                   std::string(8, '\0') + BigEndian(1, 2) + BigEndian(10, 2) + "\0\0"s);
    // Offset 33 is the end of the header chunk: 8 for the signature, then 4 + 4 + 13 + 4.
    return EncodePng(real).insert(PngHeaderEnd, control + frame);
}

}  // namespace ludo::DisguisedPictures
