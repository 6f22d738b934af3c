#pragma once

#include <array>
#include <memory>

#include "engine/render/texture.h"

namespace ludo {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// The margins of a nine-slice sprite that do not stretch, in texels.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Border All(float width) { return {width, width, width, width}; }
    constexpr bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    friend constexpr bool operator==(Border, Border) = default;
};

/// A sprite laid over a box: the four lines each way that cut it into nine cells, and the texture coordinates there.
struct SliceGrid {
    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> uvs;

    friend bool operator==(const SliceGrid&, const SliceGrid&) = default;
};

/// A rectangle of a texture, for images on a canvas and for SpriteRenderers.
struct Sprite {
    TexturePtr texture;
    Rect rect;  ///< In texels from the bottom left.
    Border border;
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;  ///< In the 3D world.

    /// The whole of `texture`; no texture gives no sprite.
    static SpritePtr Create(TexturePtr texture, Border border = {});
    static SpritePtr Create(TexturePtr texture, Rect rect, Border border = {});

    /// `rect` in texture coordinates.
    Rect Uv() const;
    /// What it covers in a SpriteRenderer's local space.
    Rect WorldRect() const;

    /// Nine-sliced over `box`. Borders that do not fit shrink in proportion.
    SliceGrid Sliced(Rect box, float unitsPerTexel = 1) const;
    /// Stretched evenly over `box`: only the middle cell has an area.
    SliceGrid Stretched(Rect box) const { return Sliced(box, 0); }
};

}  // namespace ludo
