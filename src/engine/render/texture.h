#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/render/gpu_name.h"

namespace ludo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeat = false;  ///< Otherwise the edges are clamped.
    bool mipmaps = true;  ///< Keeps it smooth when it is drawn at less than half its size.
};

/// A picture that can be drawn, filtered bilinearly. It needs no GL context until it is first drawn.
class Texture {
public:
    /// An empty bitmap gives none.
    static TexturePtr Create(Bitmap bitmap, TextureOptions options = {});

    /// A texture whose pixel (x, y), counted from the bottom left, is the Color `paint(x, y)`.
    template <class Painter>
    static TexturePtr Paint(int columns, int rows, Painter&& paint, TextureOptions options = {}) {
        return Create(Bitmap::Paint(columns, rows, paint), options);
    }

    /// The picture resource of that name, shared by all who ask for it; none when it is missing or broken.
    static TexturePtr Load(std::string_view name);
    /// From the bytes of a PNG or JPEG file; none when they are broken or the picture is oversized.
    static TexturePtr Decode(std::string_view bytes);

    /// White with one byte of alpha a pixel, clear at first and filled by WriteCoverage: an atlas of glyphs.
    static TexturePtr Coverage(int columns, int rows);
    /// What a Camera or DrawInto draws on.
    static TexturePtr Target(int columns, int rows);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    /// Every pixel is known to have full alpha.
    bool Opaque() const { return opaque; }

    /// A copy of the picture.
    Bitmap Pixels() const;

    /// Replaces a block of a coverage texture; `alpha` holds its rows from the bottom up, with no padding.
    void WriteCoverage(int x, int y, int columns, int rows, std::span<const std::uint8_t> alpha);

    /// For the renderer: uploads what is new and binds the result, whose alpha is premultiplied, to a texture unit.
    void Bind(int unit) const;
    /// For the renderer: makes a target the framebuffer that is drawn on.
    void BindAsFramebuffer() const;
    /// Grows whenever a texture is made or its pixels may change: a frame that shows the same textures in the same
    /// places as the last, with this the same, looks the same.
    static std::uint64_t Changes();

private:
    enum class Kind { Picture, Coverage, Target };

    Texture(Kind textureKind, int columns, int rows, TextureOptions textureOptions);
    static TexturePtr Make(Kind kind, int columns, int rows, TextureOptions options);

    void Allocate() const;
    void UploadPicture() const;

    Kind kind;
    int width;
    int height;
    TextureOptions options;
    bool opaque = false;

    /// A resource gives up its pixels once they are uploaded: it can be read again.
    std::string resource;
    mutable Bitmap picture;
    std::vector<std::uint8_t> coverage;
    mutable int firstStaleRow = 0;
    mutable int endStaleRow = 0;

    mutable GpuName gpuTexture;
    mutable GpuName framebuffer;
};

}  // namespace ludo
