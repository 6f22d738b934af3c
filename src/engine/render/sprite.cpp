/*
 * Makes sprites from a texture and a rectangle in its texels, and works out where they lie in the
 * texture, in the world and in a box with sliced borders.
 */
#include "engine/render/sprite.h"

namespace ludo {

SpritePtr Sprite::Create(TexturePtr texture, Border border) {
    if (!texture) return nullptr;
    // The size is read before the texture is moved away in the next call.
    const Rect whole = Rect::FromCorners({}, texture->Size());
    return Create(std::move(texture), whole, border);
}

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Border border) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(Sprite{std::move(texture), rect, border});
}

Rect Sprite::Uv() const {
    return Rect::FromCorners(rect.Min() / texture->Size(), rect.Max() / texture->Size());
}

Rect Sprite::WorldRect() const {
    const Vec2 size = rect.Size() / pixelsPerUnit;
    // The pivot is a fraction of the size and ends up at the origin: a 2 x 1 sprite with pivot
    // (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
    return Rect::FromCorners(-pivot * size, (1.f - pivot) * size);
}

SliceGrid Sprite::Sliced(Rect box, float unitsPerTexel) const {
    // Without a positive scale the borders count as nothing, so the inner lines fall on the outer
    // ones and the middle fills the box.
    const Vec2 lowTexels = unitsPerTexel > 0 ? Vec2{border.left, border.bottom} : Vec2{};
    const Vec2 highTexels = unitsPerTexel > 0 ? Vec2{border.right, border.top} : Vec2{};

    Vec2 scale{unitsPerTexel};
    for (int axis = 0; axis < 2; ++axis) {
        const float texels = lowTexels[axis] + highTexels[axis];
        // Borders shrink, each axis by itself, when the box is too small for them: 8 + 8 texels at
        // 1 unit each in a box 10 wide scale by 0.625, so each takes 5 and the middle is empty.
        // They never grow beyond `unitsPerTexel`.
        if (texels > 0) scale[axis] = Clamp(box.Size()[axis] / texels, 0, unitsPerTexel);
    }

    const Vec2 size = texture->Size();
    // Only the places in the box are scaled; the texture lines stay at the full border, so a
    // shrunken border still shows its whole picture.
    return {{box.Min(), box.Min() + lowTexels * scale, box.Max() - highTexels * scale, box.Max()},
            {rect.Min() / size, (rect.Min() + lowTexels) / size, (rect.Max() - highTexels) / size, rect.Max() / size}};
}

}  // namespace ludo
