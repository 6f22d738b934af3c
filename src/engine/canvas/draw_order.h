#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/ui_rect.h"

namespace ludo {

class Drawable;
class Image;

/// The box round `rect` after it has been moved by `matrix`.
Rect BoxAround(Rect rect, const Mat4& matrix);

/// What a rectangle takes from the canvases, groups and masks at and above it.
struct Surroundings {
    Mat4 toList{1};
    int order = 0;
    float opacity = 1;
    bool takesTaps = true;
    std::optional<Rect> clip;
    const Image* mask = nullptr;  ///< The innermost; those further out only clip.
    Mat4 maskToList{1};
};

/// An enabled drawable on an active object.
struct PlacedDrawable {
    Drawable* drawable = nullptr;
    Surroundings in;
    std::size_t sequence = 0;  ///< Its place in the trees, which decides between equal orders.
    bool onlyMasks = false;    ///< It gives a mask its shape, and is not shown itself.
};

/// The canvases' trees as flat lists, back to front: what drawing and taps go by.
class DrawOrder {
public:
    /// Something has appeared, gone or moved. Colours, sprites and texts are read afresh, and need no call.
    static void Invalidate();

    /// Of all overlay canvases, in pixels. It is worked out only when asked for after a change, and is good until the
    /// next change.
    static std::span<const PlacedDrawable> Overlay();
    /// Of one canvas in the world, in its units.
    static void Collect(const Canvas& canvas, std::vector<PlacedDrawable>& into);

    /// None unless it is active, on an overlay canvas.
    static std::optional<Surroundings> Of(const UiRect& rect);
};

}  // namespace ludo
