/*
 * Turns PNG and JPEG bytes into an upright `Bitmap` and back through SDL_image. Decoding reads the
 * header first, applies the size limits to it, and only then lets the library allocate and decode.
 * SDL stores rows from the top and `Bitmap` from the bottom, so both directions reverse them.
 */
#include "engine/platform/image_codec.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/platform/image_header.h"

namespace ludo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

// This bounds each side apart from the pixel count: 20000 x 10 is only 200000 pixels, yet it is
// refused.
constexpr std::int64_t MaxSide = 16384;

// The static local makes the library start once, on the first picture decoded or encoded.
void StartCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::nullopt_t Refuse(std::string_view reason) {
    Log::Warn("Cannot decode a picture: {}", reason);
    return std::nullopt;
}

/// Where each Exif orientation finds a pixel of the upright picture in the stored one, counted from the top left.
struct Turn {
    bool swapAxes, flipX, flipY;
};
// Indexed by orientation - 1. Orientation 6 is {true, false, true}: in a stored picture 4 wide and
// 3 high, the pixel at (0, 0) gets v = 2 and u = 0 and lands at (2, 0), the top right of a result
// 3 wide and 4 high.
constexpr Turn Turns[] = {{false, false, false}, {false, true, false}, {false, true, true}, {false, false, true},
                          {true, false, false},  {true, false, true},  {true, true, true},  {true, true, false}};

// Expects RGBA32 pixels, since each is read as one `Color32`.
Bitmap Upright(const SDL_Surface& stored, Turn turn) {
    Bitmap bitmap = turn.swapAxes ? Bitmap{stored.h, stored.w} : Bitmap{stored.w, stored.h};
    for (int y = 0; y < stored.h; ++y) {
        // Rows are found by `pitch`, in bytes, because SDL may pad a row beyond its pixels.
        const auto* row = reinterpret_cast<const Color32*>(static_cast<const char*>(stored.pixels) + y * stored.pitch);
        const int v = turn.flipY ? stored.h - 1 - y : y;
        for (int x = 0; x < stored.w; ++x) {
            const int u = turn.flipX ? stored.w - 1 - x : x;
            const Vec2i fromTop = turn.swapAxes ? Vec2i{v, u} : Vec2i{u, v};
            bitmap.At(fromTop.x, bitmap.height - 1 - fromTop.y) = row[x];
        }
    }
    return bitmap;
}

/// A stream that can only be written, to the end of `bytes`.
Stream Appending(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    if (!stream) return stream;
    *stream = {};
    stream->hidden.unknown.data1 = &bytes;
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

// Takes its own copy of the bitmap, because the rows are flipped in place and the surface borrows
// the pixels instead of copying them. `save` returns 0 on success, as SDL_image does.
template <class Save>
std::string Encode(Bitmap bitmap, Save save) {
    if (bitmap.Empty()) return {};
    StartCodecs();
    bitmap.FlipRows();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    const Stream stream = Appending(bytes);
    if (surface && stream && save(surface.get(), stream.get()) == 0) return bytes;
    Log::Warn("Cannot encode a picture: {}", SDL_GetError());
    return {};
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes, std::int64_t maxPixels) {
    const std::optional<ImageHeader> header = ImageHeader::Read(bytes);
    // SDL takes the length of a memory stream as an `int`.
    if (!header || bytes.size() > INT_MAX) return Refuse("it is not a whole PNG or JPEG file");
    // The sides are 64-bit, so the product cannot overflow. With the default limit of 16777216,
    // 16384 x 1024 just passes and 16384 x 1025 does not.
    if (std::max(header->width, header->height) > MaxSide || header->width * header->height > maxPixels) {
        return Refuse(fmt::format("{} x {} is too large", header->width, header->height));
    }

    StartCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    const auto load = header->format == ImageHeader::Format::Png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    Surface surface(load(stream.get()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return Refuse(SDL_GetError());
    // The limits were checked against the header, so a surface of another size was never covered
    // by them.
    if (surface->w != header->width || surface->h != header->height) return Refuse("it is not the size it claims");
    return Upright(*surface, Turns[header->orientation - 1]);
}

std::string EncodePng(const Bitmap& bitmap) {
    // The 0 tells SDL_image not to close the stream, which `Encode` still owns.
    return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    return Encode(bitmap,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

}  // namespace ludo
