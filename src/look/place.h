#pragma once

#include "engine/canvas/ui_rect.h"

namespace ludo {

/// Where a rectangle lies in its parent, in canvas units: the five values of a UiRect, to be passed around as one.
struct Place {
    Vec2 anchorMin = Anchor::Center, anchorMax = Anchor::Center, pivot = Anchor::Center;
    Vec2 position{0};
    Vec2 size{0};

    /// Over that share (0..1, from the bottom left) of the parent.
    static constexpr Place Box(float left, float bottom, float right, float top) {
        return {.anchorMin = {left, bottom}, .anchorMax = {right, top}};
    }
    /// Over the whole parent, that far in from its edges.
    static constexpr Place Fill(float inset = 0) { return Box(0, 0, 1, 1).Inset(inset, inset, inset, inset); }
    /// Anchored and pivoted at one point of the parent, with y up: `Pin(Anchor::TopRight, {-28, -28}, {200, 56})`.
    static constexpr Place Pin(Vec2 anchor, Vec2 offset, Vec2 extent) {
        return {anchor, anchor, anchor, offset, extent};
    }
    /// Its top left corner `x` to the right of the parent's and `y` below it.
    static constexpr Place At(float x, float y, float width, float height) {
        return Pin(Anchor::TopLeft, {x, -y}, {width, height});
    }
    static constexpr Place Centered(float width, float height) { return Pin(Anchor::Center, {0, 0}, {width, height}); }
    /// At the parent's mid height, `x` in from its left edge.
    static constexpr Place Left(float x, float width, float height) {
        return Pin(Anchor::Left, {x, 0}, {width, height});
    }
    /// At the parent's mid height, `x` in from its right edge.
    static constexpr Place Right(float x, float width, float height) {
        return Pin(Anchor::Right, {-x, 0}, {width, height});
    }
    /// Across the parent, hanging `top` below its top edge and `inset` in from both sides.
    static constexpr Place Row(float top, float height, float inset = 0) {
        return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -top}, {-2 * inset, height}};
    }

    /// With each edge moved inwards by that much.
    constexpr Place Inset(float left, float bottom, float right, float top) const {
        const Vec2 lost{left + right, bottom + top};
        return {anchorMin, anchorMax, pivot, position + Vec2{left, bottom} - lost * pivot, size - lost};
    }
    /// Moved right and up.
    constexpr Place Moved(float x, float y) const { return {anchorMin, anchorMax, pivot, position + Vec2{x, y}, size}; }
    /// With another of its own points at the same position.
    constexpr Place Pivoted(Vec2 point) const { return {anchorMin, anchorMax, point, position, size}; }
};

/// Moves an object, or the object of any component, to `place`.
inline UiRect& Put(UiObject object, const Place& place) {
    return UiRect::Of(object).Place(place.anchorMin, place.anchorMax, place.pivot, place.position, place.size);
}

}  // namespace ludo
