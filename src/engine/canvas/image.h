#pragma once

#include "engine/canvas/drawable.h"
#include "engine/render/sprite.h"

namespace ludo {

/// A sprite over its rectangle, or without one a solid colour.
class Image final : public DrawableOf<Image> {
public:
    /// On a new child object.
    static Image& Create(UiObject parent, std::string name, Color color = Color::White);

    Image() : DrawableOf(true) {}

    const SpritePtr& GetSprite() const { return sprite; }
    Image& SetSprite(SpritePtr value);

    /// Nine-slice: the sprite's borders keep their size, and shrink in proportion only where they do not fit.
    bool Sliced() const { return sliced; }
    Image& SetSliced(bool value = true);
    /// How many texels of a sliced border go into a unit: 1 at first, and more makes the corners smaller.
    Image& SetTexelsPerUnit(float texels);

    /// When not sliced: as large as fits without distortion, placed by the pivot.
    bool KeepsAspect() const { return keepsAspect; }
    Image& SetKeepAspect(bool value = true);

    /// Where the sprite, which must exist, lies in the rectangle's own space.
    SliceGrid Grid() const;

    float PreferredWidth() const override { return NaturalSize().x; }
    float PreferredHeight() const override { return NaturalSize().y; }
    void Paint(const PaintContext& context) const override;

private:
    Vec2 NaturalSize() const;

    SpritePtr sprite;
    float texelsPerUnit = 1;
    bool sliced = false;
    bool keepsAspect = false;
};

/// A texture, or a part of it, stretched over its rectangle; without one a solid colour.
class RawImage final : public DrawableOf<RawImage> {
public:
    /// On a new child object.
    static RawImage& Create(UiObject parent, std::string name, TexturePtr texture = nullptr);

    RawImage() : DrawableOf(true) {}

    const TexturePtr& GetTexture() const { return texture; }
    RawImage& SetTexture(TexturePtr value);

    /// The part that is shown, in texture coordinates from the bottom left.
    Rect Uv() const { return uv; }
    RawImage& SetUv(Rect value);

    void Paint(const PaintContext& context) const override;

private:
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
};

}  // namespace ludo
