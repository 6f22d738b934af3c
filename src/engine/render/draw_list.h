#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace ludo {

struct Vertex2D {
    Vec2 position;
    Vec2 uv;
    Color32 color;  ///< Multiplies the texture; straight alpha.

    friend bool operator==(const Vertex2D&, const Vertex2D&) = default;
};

/// Lets through only what lies under the alpha of a sprite, with soft edges.
struct SpriteMask {
    TexturePtr texture;
    SliceGrid grid;  ///< From Sprite::Sliced or Sprite::Stretched, in the mask's own space.
    Mat4 toMask{1};  ///< From the list's space to the mask's own.

    friend bool operator==(const SpriteMask&, const SpriteMask&) = default;
};

/// Flat drawing, back to front: in screen pixels from the bottom left as the overlay of Graphics, or in an object's
/// local xy plane in a DrawListRenderer. Quads join an earlier batch of their texture whenever nothing drawn since
/// overlaps them, so a page of plates and labels takes a few draw calls in whatever order it is added.
class DrawList {
public:
    struct Batch {
        TexturePtr texture;
        std::optional<SpriteMask> mask;
        std::vector<Vertex2D> triangles;
        std::vector<Rect> areas;
    };

    /// Empties the list, and drops the clip and the mask; its memory is kept.
    void Clear();

    /// What is added from now on is cut to `rect`. Clipping never costs a draw call.
    void SetClip(std::optional<Rect> rect) { clip = rect; }
    /// What is added from now on shows only through this mask. Of nested masks give the innermost, and clip to the
    /// rest.
    void SetMask(std::optional<SpriteMask> spriteMask) { mask = std::move(spriteMask); }

    /// Convex quads of four corners each, in order round the edge either way. No texture means solid colour.
    /// Give all the quads of one widget in one call.
    void AddQuads(const TexturePtr& texture, std::span<const Vertex2D> corners);
    void AddRect(const TexturePtr& texture, Rect box, Color color, Rect uv = {0, 0, 1, 1});
    /// The cells of `grid` that have an area, moved by `toList`.
    void AddGrid(const TexturePtr& texture, const SliceGrid& grid, Color color, const Mat4& toList = Mat4{1});

    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    /// The same textures, masks and triangles, in the same order.
    bool Draws(const DrawList& other) const;
    /// The box round everything in the list.
    Rect Extent() const;
    /// Opaque quads that span the height of `area` hide all of it, so what lies behind need not be drawn.
    bool Hides(Rect area) const;

private:
    Batch& BatchFor(const TexturePtr& texture, Rect area);

    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<Rect> opaqueRects;
    std::optional<Rect> clip;
    std::optional<SpriteMask> mask;
};

}  // namespace ludo
