#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bitmap.h"

namespace ludo {

inline constexpr std::int64_t DefaultMaxImagePixels = 4096 * 4096;

/// Decodes a PNG or JPEG file's bytes; a photo comes out upright, as its camera marked it. Anything else, a broken file
/// or one that claims more than `maxPixels` gives none and a warning. The claim is checked before decoding.
std::optional<Bitmap> DecodeImage(std::string_view bytes, std::int64_t maxPixels = DefaultMaxImagePixels);

/// The bytes of a PNG file; empty for an empty bitmap.
std::string EncodePng(const Bitmap& bitmap);
/// The bytes of a JPEG file, which has no alpha; empty for an empty bitmap.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace ludo
