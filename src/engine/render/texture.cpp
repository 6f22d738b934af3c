/*
 * Keeps pixels in main memory and makes the GL texture when Bind first needs it, so textures can
 * be created before there is a GL context. Pictures are uploaded once, premultiplied unless
 * opaque; coverage textures keep their bytes and send the rows that WriteCoverage has marked since
 * the last Bind; targets have no pixels here and are read back from their framebuffer. The GPU
 * names and the stale rows are mutable because the const Bind brings them up to date.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/platform/image_codec.h"
#include "engine/render/pipeline/device.h"
#include "engine/render/resource_cache.h"

namespace ludo {
namespace {

std::uint64_t changes = 0;

std::uint8_t Scaled(std::uint8_t value, int numerator, int denominator) {
    // Half the denominator is added to round to the nearest: 100 at alpha 130 gives (13000 + 127)
    // / 255 = 51, where plain division gives 50. The cap is for Unpremultiply, where a colour
    // above its alpha would overflow a byte: 200 at alpha 100 comes to 510.
    return static_cast<std::uint8_t>(std::min((value * numerator + denominator / 2) / denominator, 255));
}

/// Filtering premultiplied pixels keeps the colour of invisible ones out of the edges.
void Premultiply(Bitmap& bitmap) {
    for (Color32& p : bitmap.pixels) p = {Scaled(p.r, p.a, 255), Scaled(p.g, p.a, 255), Scaled(p.b, p.a, 255), p.a};
}

void Unpremultiply(Bitmap& bitmap) {
    for (Color32& p : bitmap.pixels) {
        // A pixel with no alpha stays as it is: its colour cannot be recovered, and the division
        // would be by zero.
        if (p.a > 0) p = {Scaled(p.r, 255, p.a), Scaled(p.g, 255, p.a), Scaled(p.b, 255, p.a), p.a};
    }
}

}  // namespace

// Sizes below 1 become 1, so Aspect never divides by zero.
Texture::Texture(Kind textureKind, int columns, int rows, TextureOptions textureOptions)
    : kind(textureKind), width(std::max(columns, 1)), height(std::max(rows, 1)), options(textureOptions) {
    // A new one may take the place of one that is gone.
    ++changes;
}

TexturePtr Texture::Make(Kind kind, int columns, int rows, TextureOptions options) {
    return TexturePtr{new Texture{kind, columns, rows, options}};
}

TexturePtr Texture::Create(Bitmap bitmap, TextureOptions options) {
    if (bitmap.Empty()) return nullptr;
    TexturePtr texture = Make(Kind::Picture, bitmap.width, bitmap.height, options);
    // This has to read the pixels before they are moved away below.
    texture->opaque = std::ranges::all_of(bitmap.pixels, [](Color32 pixel) { return pixel.a == 255; });
    texture->picture = std::move(bitmap);
    return texture;
}

TexturePtr Texture::Load(std::string_view name) {
    static ResourceCache<TexturePtr> cache;
    return cache.Get(name, {".png", ".jpg"}, [&] {
        TexturePtr texture = Create(Resources::Picture(name).value_or(Bitmap{}));
        // The name marks the picture as one that can be read again, which UploadPicture and Pixels
        // rely on.
        if (texture) texture->resource = name;
        return texture;
    });
}

TexturePtr Texture::Decode(std::string_view bytes) {
    return Create(DecodeImage(bytes).value_or(Bitmap{}));
}

TexturePtr Texture::Coverage(int columns, int rows) {
    // Allocate gives coverage textures and targets a single level, so they must not be sampled
    // with mipmaps.
    TexturePtr texture = Make(Kind::Coverage, columns, rows, {.mipmaps = false});
    texture->coverage.resize(static_cast<std::size_t>(texture->width) * texture->height);
    return texture;
}

TexturePtr Texture::Target(int columns, int rows) {
    return Make(Kind::Target, columns, rows, {.mipmaps = false});
}

Bitmap Texture::Pixels() const {
    // Without a kept picture, the pixels come from the resource, the coverage bytes or the
    // framebuffer. A target that was never bound as a framebuffer gives the bitmap just as it was
    // constructed.
    if (!picture.Empty()) return picture;
    Bitmap bitmap{width, height};
    if (kind == Kind::Picture) return Resources::Picture(resource).value_or(std::move(bitmap));
    if (kind == Kind::Coverage) {
        std::ranges::transform(coverage, bitmap.pixels.begin(),
                               [](std::uint8_t alpha) { return Color32{255, 255, 255, alpha}; });
    } else if (framebuffer) {
        // Reading back leaves this target bound as the framebuffer and raises Changes.
        BindAsFramebuffer();
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        Unpremultiply(bitmap);
    }
    return bitmap;
}

void Texture::WriteCoverage(int x, int y, int columns, int rows, std::span<const std::uint8_t> alpha) {
    // Comparing with width - x instead of adding x + columns keeps huge arguments from
    // overflowing. A block that is partly outside is dropped whole, not cropped.
    const bool inside = x >= 0 && y >= 0 && columns > 0 && rows > 0 && columns <= width - x && rows <= height - y;
    if (kind != Kind::Coverage || !inside || alpha.size() < static_cast<std::size_t>(columns) * rows) return;

    for (std::size_t row = 0; row < static_cast<std::size_t>(rows); ++row) {
        std::copy_n(&alpha[row * columns], columns, &coverage[(y + row) * width + x]);
    }
    ++changes;
    // Waiting rows merge into one span: 2 up to 5 and 8 up to 10 become 2 up to 10, so the rows
    // between are sent again. With nothing waiting the start is 0, which must not enter the
    // minimum.
    firstStaleRow = endStaleRow > firstStaleRow ? std::min(firstStaleRow, y) : y;
    endStaleRow = std::max(endStaleRow, y + rows);
}

std::uint64_t Texture::Changes() {
    return changes;
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    // For a coverage texture Allocate marks every row stale, so the upload below fills the new
    // storage in this same call.
    if (!gpuTexture) Allocate();
    glBindTexture(GL_TEXTURE_2D, *gpuTexture);
    if (endStaleRow > firstStaleRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, width, endStaleRow - firstStaleRow, GL_RED,
                        GL_UNSIGNED_BYTE, &coverage[static_cast<std::size_t>(firstStaleRow) * width]);
        firstStaleRow = endStaleRow = 0;
    }
}

void Texture::BindAsFramebuffer() const {
    ++changes;
    if (!framebuffer) {
        // The texture must exist before it can be attached. This also leaves it bound to unit 0.
        Bind(0);
        framebuffer = GpuName{GpuKind::Framebuffer};
        glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *gpuTexture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
}

void Texture::Allocate() const {
    gpuTexture = GpuName{GpuKind::Texture};
    glBindTexture(GL_TEXTURE_2D, *gpuTexture);
    SetSampling(GL_TEXTURE_2D, options.mipmaps, options.repeat);
    switch (kind) {
        case Kind::Picture: UploadPicture(); break;
        case Kind::Target: glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height); break;
        case Kind::Coverage:
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, width, height);
            // All four channels read the one stored byte, so 100 is sampled as (100, 100, 100,
            // 100): white at that alpha, already premultiplied.
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
            firstStaleRow = 0;
            endStaleRow = height;
            break;
    }
}

void Texture::UploadPicture() const {
    // A picture without a resource is copied, because premultiplying works in place and would
    // spoil the only original.
    Bitmap bitmap = !resource.empty() && !picture.Empty() ? std::exchange(picture, {}) : Pixels();
    const int limit = Device::Traits().maxTextureSize;
    if (std::max(bitmap.width, bitmap.height) > limit) {
        // Each side is limited on its own: 10000 by 2000 under a limit of 4096 becomes 4096 by
        // 2000. Width and Height keep the original size, and texture coordinates still span the
        // whole picture.
        bitmap = bitmap.Resized(std::min(bitmap.width, limit), std::min(bitmap.height, limit));
    }
    if (!opaque) Premultiply(bitmap);

    const int levels = options.mipmaps ? MipLevels(std::max(bitmap.width, bitmap.height)) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, bitmap.width, bitmap.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace ludo
