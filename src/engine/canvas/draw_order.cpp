/*
 * Flattens the trees of rectangles under the canvases into lists sorted by canvas order, then by
 * place in the tree. Visit walks down with its own copy of the Surroundings: Enter adds what holds
 * for a rectangle and its subtree, ApplyMasks afterwards what holds only for its children.
 * DrawOrder::Of takes the same steps along the one path from the root, so the two must stay in
 * agreement. The overlay list is kept between calls and rebuilt on the first request after
 * Invalidate.
 */
#include "engine/canvas/draw_order.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/core/screen.h"

namespace ludo {
namespace {

bool overlayStale = true;

Surroundings AtRoot(const Canvas& canvas) {
    Surroundings root{.toList = canvas.Area().LocalToScreen()};
    if (!canvas.InWorld()) root.clip = Rect::FromCorners({}, Screen::Size());
    return root;
}

/// Adds what holds for `rect` itself and all below it. False when nothing of that is shown.
bool Enter(const UiRect& rect, Surroundings& in) {
    if (!rect.Owner().ActiveSelf() || rect.Owner().Doomed()) return false;
    // A root's matrix came complete from AtRoot, so only rectangles below it add their own.
    if (rect.Parent()) in.toList *= rect.LocalToParent();
    if (const auto* canvas = rect.Owner().Get<Canvas>()) {
        if (!canvas->Enabled()) return false;
        in.order = canvas->Order();
        in.mask = nullptr;
        if (in.clip) in.clip = Rect::FromCorners({}, Screen::Size());
    }
    if (const auto* group = rect.GetEnabled<Group>()) {
        in.opacity *= group->Opacity();
        in.takesTaps &= group->TakesTaps();
    }
    return true;
}

/// Adds what holds only below `rect`.
void ApplyMasks(const UiRect& rect, Surroundings& in) {
    const bool shaped = rect.GetEnabled<ShapeMask>() != nullptr;
    if (!shaped && !rect.GetEnabled<RectMask>()) return;
    const Rect box = BoxAround(rect.Local(), in.toList);
    in.clip = in.clip ? in.clip->Intersection(box) : box;
    // Without an enabled Image, a ShapeMask only clips to its box, and an outer mask stays in
    // force.
    if (const Image* image = shaped ? rect.GetEnabled<Image>() : nullptr) {
        in.mask = image;
        in.maskToList = in.toList;
    }
}

void Visit(const UiRect& rect, Surroundings in, std::vector<PlacedDrawable>& into) {
    if (!Enter(rect, in)) return;
    if (auto* drawable = rect.GetEnabled<Drawable>()) {
        const auto* mask = rect.GetEnabled<ShapeMask>();
        // The size before the push serves as the sequence, so a parent sorts before its children
        // within the same order.
        into.push_back({drawable, in, into.size(), mask && !mask->ShowsImage()});
    }
    ApplyMasks(rect, in);
    for (const Object* child : rect.Owner().Children()) {
        if (const auto* below = child->Get<UiRect>()) Visit(*below, in, into);
    }
}

void SortByCanvasOrder(std::vector<PlacedDrawable>& items) {
    const auto key = [](const PlacedDrawable& each) { return std::pair{each.in.order, each.sequence}; };
    if (!std::ranges::is_sorted(items, {}, key)) std::ranges::sort(items, {}, key);
}

}  // namespace

Rect BoxAround(Rect rect, const Mat4& matrix) {
    const Vec2 center = matrix * Vec4{rect.Center(), 0, 1};
    // Each axis adds its absolute extent. A 4 × 2 rectangle turned by 90 degrees gets the half
    // size (1, 2), so a box of 2 × 4.
    const Vec2 half = (glm::abs(Vec2{matrix[0]}) * rect.width + glm::abs(Vec2{matrix[1]}) * rect.height) / 2.f;
    return Rect::FromCorners(center - half, center + half);
}

void DrawOrder::Invalidate() {
    overlayStale = true;
}

std::span<const PlacedDrawable> DrawOrder::Overlay() {
    static std::vector<PlacedDrawable> items;
    if (std::exchange(overlayStale, false)) {
        items.clear();
        for (const Canvas* canvas : Canvas::All()) {
            if (canvas->ActiveAndEnabled() && !canvas->InWorld() && !canvas->Nested()) {
                Visit(canvas->Area(), AtRoot(*canvas), items);
            }
        }
        SortByCanvasOrder(items);
    }
    return items;
}

void DrawOrder::Collect(const Canvas& canvas, std::vector<PlacedDrawable>& into) {
    into.clear();
    Visit(canvas.Area(), AtRoot(canvas), into);
    SortByCanvasOrder(into);
}

std::optional<Surroundings> DrawOrder::Of(const UiRect& rect) {
    std::optional<Surroundings> in;
    if (const UiRect* parent = rect.Parent()) {
        in = Of(*parent);
        // The parent's masks were not applied to the parent itself, so they are added here, before
        // Enter, which may drop them again for a nested canvas.
        if (in) ApplyMasks(*parent, *in);
    } else if (const auto* canvas = rect.Owner().Get<Canvas>();
               canvas && canvas->ActiveAndEnabled() && !canvas->InWorld()) {
        in = AtRoot(*canvas);
    }
    return in && Enter(rect, *in) ? in : std::nullopt;
}

}  // namespace ludo
