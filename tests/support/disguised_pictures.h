#pragma once

#include <string>
#include <string_view>

#include "engine/core/bitmap.h"

/// Picture files whose first bytes tell a reader that is not careful a size other than the one they decode to.
namespace ludo::DisguisedPictures {

/// The frame that each of them shows such a reader.
inline constexpr int DecoySide = 16;

/// `real` as a JPEG whose start is followed by `lead`, a marker that carries no length (a restart marker by
/// default), and then by a segment whose two marker bytes, read as that length, land on a decoy frame inside it.
std::string AfterLengthlessMarker(const Bitmap& real, std::string_view lead = "\xFF\xD0");
/// `real` as a JPEG that declares a decoy frame before its own.
std::string TwoFrames(const Bitmap& real);
/// `real` as a JPEG with bytes that belong to no segment before its first.
std::string StrayBytesFirst(const Bitmap& real);

/// `real` as a PNG whose header chunk is followed by a second one that claims the decoy's size.
std::string TwoPngHeaders(const Bitmap& real);
/// `real` as a PNG that carries, before its pixels, the animation chunks of a larger first frame.
std::string AnimatedPng(const Bitmap& real);

}  // namespace ludo::DisguisedPictures
