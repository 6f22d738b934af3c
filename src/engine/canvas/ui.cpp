/*
 * Settles the rectangles of all canvases, hands pointers, wheel and keys to them, and fills the
 * draw lists. Painting takes the placed drawables from back to front and hit testing runs through
 * the overlay's backwards, so what is painted last is asked first for a tap. Both cut a drawable
 * off at the clip of its surroundings. The routers, one for each pointer id, outlive the frame,
 * which lets IsPointerOver answer for a press whose target is already gone.
 */
#include "engine/canvas/ui.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/draw_order.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layouts.h"
#include "engine/canvas/pointer_router.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_renderer.h"
#include "engine/text/glyph_atlas.h"

namespace ludo {
namespace {

/// Nobody sees an alpha of 0.01, which screens give to areas that are only there to take taps.
constexpr float FaintestAlpha = 0.011f;

std::vector<PointerRouter>& Routers() {
    static std::vector<PointerRouter> routers;
    return routers;
}

const Pointer* FindPointer(int id) {
    if (id == Pointer::MouseId) return &Input::Mouse();
    const auto touches = Input::Touches();
    const auto found = std::ranges::find(touches, id, &Pointer::id);
    return found == touches.end() ? nullptr : &*found;
}

PointerRouter& RouterFor(int id) {
    const auto found = std::ranges::find(Routers(), id, &PointerRouter::Id);
    return found != Routers().end() ? *found : Routers().emplace_back(id);
}

void RoutePointers() {
    // A router whose touch has gone hears of it while it still exists. Erasing waits for a pass of
    // its own, as it would upset this loop.
    for (PointerRouter& router : Routers()) {
        if (!FindPointer(router.Id())) router.Abandon();
    }
    std::erase_if(Routers(), [](const PointerRouter& router) { return !FindPointer(router.Id()); });

    // A mouse that has never moved hovers over nothing.
    const Pointer& mouse = Input::Mouse();
    if (mouse.position != Vec2{} || mouse.down || mouse.released) RouterFor(mouse.id).Route(mouse);
    for (const Pointer& touch : Input::Touches()) RouterFor(touch.id).Route(touch);

    if (Input::Wheel() == Vec2{}) return;
    if (Component* found = FindHandler<WheelHandler>(Ui::HitAt(mouse.position))) {
        Log::Guarded(found->Owner().Name(), [&] { dynamic_cast<WheelHandler&>(*found).OnWheel(Input::Wheel()); });
    }
}

// An alpha of 0 makes PaintAll and VisibleLabels pass over what only masks or is doomed. Otherwise
// the opacity multiplies in: 0.5 under 0.5 shows at 0.25.
Color ShownColor(const PlacedDrawable& item) {
    Color color = item.drawable->GetColor() * item.drawable->Tint();
    color.a *= item.onlyMasks || item.drawable->Doomed() ? 0 : item.in.opacity;
    return color;
}

/// The part of a box, given in a rectangle's own space, that its surroundings let be seen.
Rect VisiblePart(Rect local, const Surroundings& in) {
    const Rect box = BoxAround(local, in.toList);
    return in.clip ? box.Intersection(*in.clip) : box;
}

std::optional<SpriteMask> MaskOf(const Surroundings& in) {
    if (!in.mask || !in.mask->GetSprite()) return std::nullopt;
    return SpriteMask{in.mask->GetSprite()->texture, in.mask->Grid(), glm::inverse(in.maskToList)};
}

void PaintAll(std::span<const PlacedDrawable> items, DrawList& list, std::optional<float> worldDensity) {
    for (const PlacedDrawable& item : items) {
        const Color color = ShownColor(item);
        if (color.a < FaintestAlpha || VisiblePart(item.drawable->Extent(), item.in).Empty()) continue;
        list.SetClip(item.in.clip);
        list.SetMask(MaskOf(item.in));
        item.drawable->Paint({list, item.in.toList, color, worldDensity});
    }
    // The list keeps its clip and mask, so without this the last item's would also cut what is
    // drawn into it next.
    list.SetClip(std::nullopt);
    list.SetMask(std::nullopt);
}

/// How many pixels a unit of a world canvas covers when it faces the main camera.
float DensityOf(const Object& canvas) {
    const Camera* camera = Camera::Main();
    if (!camera) return 1;
    // Stepping along the camera's up keeps the canvas's own rotation out of the result.
    const Vec3 unit = camera->Owner().Up() * canvas.WorldScale().y;
    return Length(Vec2{camera->WorldToScreen(canvas.Position() + unit) - camera->WorldToScreen(canvas.Position())});
}

// Colour plays no part here, so an area too faint to be painted still takes taps.
bool TakesTapAt(const PlacedDrawable& item, Vec2 point) {
    const Drawable& drawable = *item.drawable;
    if (!drawable.TakesTaps() || !item.in.takesTaps || drawable.Doomed()) return false;
    const Rect local = drawable.Area().Local();
    // The box alone is too generous for a turned rectangle: 100 by 100 at 45 degrees has a box
    // about 141 wide, with corners outside the shape. The test in its own space turns those down.
    return VisiblePart(local, item.in).Contains(point) &&
           local.Contains(glm::inverse(item.in.toList) * Vec4{point, 0, 1});
}

}  // namespace

// Layouts go first, so that pointers meet rectangles that fit the current screen. Keys go last, to
// the field that is being edited once the pointers have been handled.
void Ui::RouteInput() {
    LayOut();
    RoutePointers();
    TextField::RouteKeys();
}

void Ui::LayOut() {
    static int screenVersion = -1;
    // The new version is stored before the canvases follow it, so a resize callback that calls
    // LayOut does not start this loop again.
    if (std::exchange(screenVersion, Screen::Version()) != Screen::Version()) {
        // A copy, since resize callbacks may make canvases.
        const auto all = Canvas::All();
        for (Canvas* canvas : std::vector<Canvas*>{all.begin(), all.end()}) canvas->FollowScreen();
    }
    Layouts::RunDue();
    for (ScrollView* view : ScrollView::All()) view->KeepInRange();
    for (TextField* field : TextField::All()) {
        if (field->ActiveAndEnabled()) field->PlaceMarks();
    }
}

void Ui::Paint(DrawList& overlay) {
    GlyphAtlas::Shared().Trim();
    static std::vector<PlacedDrawable> items;
    for (const Canvas* canvas : Canvas::All()) {
        // Overlay canvases are painted together at the end. A world canvas whose renderer is off
        // keeps its old list.
        auto* renderer = canvas->InWorld() ? canvas->Owner().Get<DrawListRenderer>() : nullptr;
        if (!renderer || !renderer->ActiveAndEnabled()) continue;
        renderer->list.Clear();
        DrawOrder::Collect(*canvas, items);
        PaintAll(items, renderer->list, DensityOf(canvas->Owner()));
    }
    PaintAll(DrawOrder::Overlay(), overlay, std::nullopt);
}

bool Ui::Covers(Vec2 point) {
    return HitAt(point) != nullptr;
}

bool Ui::IsPointerOver(int pointerId) {
    const Pointer* pointer = FindPointer(pointerId);
    if (!pointer) return false;
    const auto router = std::ranges::find(Routers(), pointerId, &PointerRouter::Id);
    // What the router noted at the press or release goes before a fresh hit test: a button that
    // has just closed its panel still counts, though HitAt no longer finds it. Without such a
    // note, the present position decides.
    const std::optional<bool> acted = router != Routers().end() ? router->ActedOnUi() : std::nullopt;
    return acted ? *acted : Covers(pointer->position);
}

bool Ui::IsPointerOver() {
    return IsPointerOver(Input::CurrentPointer().id);
}

Object* Ui::HitAt(Vec2 point) {
    const auto items = DrawOrder::Overlay();
    const auto hit =
        std::find_if(items.rbegin(), items.rend(), [&](const auto& each) { return TakesTapAt(each, point); });
    return hit == items.rend() ? nullptr : &hit->drawable->Owner();
}

Object* Ui::HandlerOf(Object& object) {
    const Component* handler = FindHandler<PointerHandler>(&object);
    return handler ? &handler->Owner() : nullptr;
}

std::optional<Rect> Ui::VisibleRect(const Object& object) {
    const auto* rect = object.Get<UiRect>();
    const std::optional<Surroundings> in = rect ? DrawOrder::Of(*rect) : std::nullopt;
    const Rect part = in ? VisiblePart(rect->Local(), *in) : Rect{};
    return part.Empty() ? std::nullopt : std::optional{part};
}

std::vector<VisibleLabel> Ui::VisibleLabels() {
    std::vector<VisibleLabel> labels;
    for (const PlacedDrawable& item : DrawOrder::Overlay()) {
        auto* label = dynamic_cast<Label*>(item.drawable);
        if (!label || label->Text().empty() || ShownColor(item).a < FaintestAlpha) continue;
        // Measured by the lines, not the rectangle: a label whose box is in view but whose text is
        // scrolled out is left out.
        const Rect part = VisiblePart(label->TextBounds(), item.in);
        if (!part.Empty()) labels.push_back({label, label->PlainText(), part});
    }
    return labels;
}

}  // namespace ludo
