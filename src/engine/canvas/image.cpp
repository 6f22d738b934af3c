/*
 * Paints sprites, textures and plain boxes as grids in a draw list, and gives layouts an image's
 * natural size. A different sprite or a change of slicing queues a layout, since the natural size
 * depends on both.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/layouts.h"
#include "engine/render/draw_list.h"

namespace ludo {
namespace {

void PaintRect(const PaintContext& context, const TexturePtr& texture, Rect box, Rect uv) {
    // Doubling the corners leaves the outer slices without area, so only the middle one shows.
    const SliceGrid grid{{box.Min(), box.Min(), box.Max(), box.Max()}, {uv.Min(), uv.Min(), uv.Max(), uv.Max()}};
    context.list.AddGrid(texture, grid, context.color, context.toList);
}

/// A rule thinner than a pixel would come and go with its position.
Rect AtLeastOnePixel(Rect box, const PaintContext& context) {
    // The lengths of the matrix's first two columns are the pixels a unit covers along each axis,
    // even when it is rotated.
    const Vec2 scale{Length(Vec2{context.toList[0]}), Length(Vec2{context.toList[1]})};
    // A scale of zero would be divided by below, and an empty box must not grow into a visible
    // one.
    if (context.worldDensity || box.Empty() || scale.x * scale.y == 0) return box;
    // At a scale of 0.5 a pixel is 2 units, so a rule of 100 × 1 becomes 100 × 2 around the same
    // centre.
    const Vec2 half = glm::max(box.Size(), 1.f / scale) / 2.f;
    return half == box.Size() / 2.f ? box : Rect::FromCorners(box.Center() - half, box.Center() + half);
}

}  // namespace

Image& Image::Create(UiObject parent, std::string name, Color color) {
    return UiRect::Create(parent, std::move(name)).Owner().Add<Image>().SetColor(color);
}

Image& Image::SetSprite(SpritePtr value) {
    if (std::exchange(sprite, value) != value) Layouts::Queue(Area());
    return *this;
}

Image& Image::SetSliced(bool value) {
    if (std::exchange(sliced, value) != value) Layouts::Queue(Area());
    return *this;
}

Image& Image::SetTexelsPerUnit(float texels) {
    constexpr float Fewest = 0.01f;
    // The floor keeps the divisions in Grid and NaturalSize away from zero.
    texelsPerUnit = std::max(texels, Fewest);
    return *this;
}

Image& Image::SetKeepAspect(bool value) {
    keepsAspect = value;
    return *this;
}

SliceGrid Image::Grid() const {
    Rect box = Area().Local();
    if (sliced && sprite->border.Any()) return sprite->Sliced(box, 1 / texelsPerUnit);
    if (keepsAspect && !sprite->rect.Empty()) {
        // The tighter axis decides. A 50 × 50 sprite in a 200 × 100 box has room for 4 and 2 times
        // its size, so it becomes 100 × 100; a pivot of 0.5 then puts 50 of the spare width on
        // either side.
        const Vec2 room = box.Size() / sprite->rect.Size();
        const Vec2 size = sprite->rect.Size() * std::min(room.x, room.y);
        const Vec2 corner = box.Min() + (box.Size() - size) * Area().Pivot();
        box = Rect::FromCorners(corner, corner + size);
    }
    return sprite->Stretched(box);
}

Vec2 Image::NaturalSize() const {
    if (!sprite) return {};
    const Border border = sprite->border;
    // A sliced sprite asks only for its borders, as the middle may shrink to nothing.
    if (sliced && border.Any()) return Vec2{border.left + border.right, border.bottom + border.top} / texelsPerUnit;
    return sprite->rect.Size();
}

void Image::Paint(const PaintContext& context) const {
    if (sprite) {
        context.list.AddGrid(sprite->texture, Grid(), context.color, context.toList);
    } else {
        PaintRect(context, nullptr, AtLeastOnePixel(Area().Local(), context), {});
    }
}

RawImage& RawImage::Create(UiObject parent, std::string name, TexturePtr texture) {
    return UiRect::Create(parent, std::move(name)).Owner().Add<RawImage>().SetTexture(std::move(texture));
}

RawImage& RawImage::SetTexture(TexturePtr value) {
    texture = std::move(value);
    return *this;
}

RawImage& RawImage::SetUv(Rect value) {
    uv = value;
    return *this;
}

void RawImage::Paint(const PaintContext& context) const {
    PaintRect(context, texture, Area().Local(), uv);
}

}  // namespace ludo
