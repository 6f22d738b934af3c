/*
 * Turns anchors, pivot, position and own size into a rectangle and the local position of its
 * object. The setters of these values end in Place, and a change there runs Refresh, which works
 * down through the child rectangles before it returns. Changes made to the object itself come back
 * through OnObjectChanged, where movingObject tells them from Refresh's own. Along the way the
 * draw order is invalidated and the layouts concerned are queued, to run later.
 */
#include "engine/canvas/ui_rect.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/draw_order.h"
#include "engine/canvas/layouts.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace ludo {

UiRect& UiRect::Create(UiObject parent, std::string name) {
    return parent->AddChild(std::move(name)).Add<UiRect>();
}

UiRect& UiRect::Of(UiObject object) {
    return object->GetOrAdd<UiRect>();
}

// The own size is negative, as it counts from the full span. With 30 left, 10 right and a centred
// pivot in a parent 200 wide, it is -40 and the position 30 - 20 = 10: the result is 160 wide,
// from 30 to 190.
UiRect& UiRect::Stretch(float left, float bottom, float right, float top) {
    const Vec2 size{-left - right, -bottom - top};
    return Place(Anchor::BottomLeft, Anchor::TopRight, Pivot(), Vec2{left, bottom} + size * Pivot(), size);
}

UiRect& UiRect::SetBounds(Vec2 min, Vec2 max) {
    return Place(min, max, Pivot(), {}, {});
}

UiRect& UiRect::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    const Placing wanted{anchorMin, anchorMax, pivot, position, size};
    if (std::exchange(placing, wanted) != wanted) Refresh();
    return *this;
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    return Place(min, max, Pivot(), Position(), OwnSize());
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
    return Place(AnchorMin(), AnchorMax(), pivot, Position(), OwnSize());
}

UiRect& UiRect::SetPosition(Vec2 position) {
    return Place(AnchorMin(), AnchorMax(), Pivot(), position, OwnSize());
}

UiRect& UiRect::SetSize(Vec2 size) {
    return Place(AnchorMin(), AnchorMax(), Pivot(), Position(), size);
}

// Holds for the present parent only: with anchors at 0.25 and 0.75 in a width of 400, asking for
// 260 stores 60, and a parent of 500 then makes it 310.
UiRect& UiRect::SetWidth(float width) {
    return SetSize({width - AnchorSpan().width, OwnSize().y});
}

UiRect& UiRect::SetHeight(float height) {
    return SetSize({OwnSize().x, height - AnchorSpan().height});
}

UiRect& UiRect::SetAngle(float degrees) {
    Owner().SetLocalRotation(Euler(0, 0, degrees));
    return *this;
}

Canvas* UiRect::FindCanvas() const {
    return Owner().GetInParents<Canvas>();
}

Mat4 UiRect::LocalToParent() const {
    const Object& object = Owner();
    const Vec2 right = object.LocalRotation() * Axis::Right * object.LocalScale().x;
    const Vec2 up = object.LocalRotation() * Axis::Up * object.LocalScale().y;
    return {Vec4{right, 0, 0}, Vec4{up, 0, 0}, Vec4{0, 0, 1, 0}, Vec4{Vec2{object.LocalPosition()}, 0, 1}};
}

// The root's origin is the middle of the screen: at 1920 by 1080 and a scale of 2, its point {100,
// 0} lands on {1160, 540}.
Mat4 UiRect::LocalToScreen() const {
    if (parent) return parent->LocalToScreen() * LocalToParent();
    if (!screenScale) return Mat4{1};
    return Compose({Screen::Size() / 2.f, 0}, Quat{}, {*screenScale, *screenScale, 1});
}

Vec2 UiRect::ScreenToLocal(Vec2 pixel) const {
    const Mat4 toScreen = LocalToScreen();
    // An object scaled to 0 has no inverse.
    return glm::determinant(toScreen) == 0 ? Vec2{} : Vec2{glm::inverse(toScreen) * Vec4{pixel, 0, 1}};
}

Rect UiRect::ScreenRect() const {
    return BoxAround(local, LocalToScreen());
}

Rect UiRect::RectIn(const UiRect& other) const {
    const Mat4 otherToScreen = other.LocalToScreen();
    if (glm::determinant(otherToScreen) == 0) return {};
    return BoxAround(local, glm::inverse(otherToScreen) * LocalToScreen());
}

void UiRect::Wake() {
    FindParent();
    Refresh();
    if (parent) Layouts::Queue(*parent);
    // Rectangles that were built before this one hang from it now.
    for (std::size_t i = 0; i < Owner().Children().size(); ++i) {
        // Goes deeper than the children, since a rectangle under a plain object can now be linked
        // too: FindParent gives the object between one of its own.
        Owner().Children()[i]->Walk([](Object& below) {
            if (auto* rect = below.Get<UiRect>()) rect->OnObjectChanged(ObjectChange::Ancestry);
        });
    }
}

void UiRect::OnEnable() {
    DrawOrder::Invalidate();
    if (parent) Layouts::Queue(*parent);
}

void UiRect::OnDisable() {
    OnEnable();
}

void UiRect::OnObjectChanged(ObjectChange change) {
    switch (change) {
        case ObjectChange::LocalPose:
            if (movingObject || !parent) return;
            // Works the position back from where the object was put, so that it survives the next
            // Refresh. With the anchor point at 200, moving the object to 150 stores -50; once the
            // anchor point is at 300, it sits at 250.
            placing.position = Vec2{Owner().LocalPosition()} - AnchorPoint();
            DrawOrder::Invalidate();
            break;
        case ObjectChange::Ancestry:
            FindParent();
            Refresh();
            break;
        case ObjectChange::Children:
            DrawOrder::Invalidate();
            Layouts::Queue(*this);
            break;
    }
}

void UiRect::FindParent() {
    Object* above = Owner().Parent();
    parent = above ? above->Get<UiRect>() : nullptr;
    // A plain object between two rectangles only groups: it passes on the upper one's area.
    if (!parent && above && above->GetInParents<UiRect>()) parent = above->Add<UiRect>().Stretch();
}

Rect UiRect::AnchorSpan() const {
    const Rect whole = parent ? parent->local : Rect{};
    return Rect::FromCorners(whole.Min() + whole.Size() * AnchorMin(), whole.Min() + whole.Size() * AnchorMax());
}

Vec2 UiRect::AnchorPoint() const {
    const Rect span = AnchorSpan();
    return span.Min() + span.Size() * Pivot();
}

void UiRect::Refresh() {
    DrawOrder::Invalidate();
    if (parent) {
        movingObject = true;
        Owner().SetLocalPosition({AnchorPoint() + Position(), Owner().LocalPosition().z});
        movingObject = false;
    }

    // A screen root ignores its placing: 1920 by 1080 at a scale of 2 gives 960 by 540 around the
    // origin.
    const bool isScreen = screenScale && !parent;
    const Vec2 size = isScreen ? Screen::Size() / *screenScale
                               : (parent ? parent->Size() * (AnchorMax() - AnchorMin()) : Vec2{}) + OwnSize();
    const Vec2 corner = -size * (isScreen ? Anchor::Center : Pivot());
    // Stored before the children refresh, because their AnchorSpan reads it.
    const Rect before = std::exchange(local, {corner.x, corner.y, size.x, size.y});
    if (before == local) return;

    // By index: resize callbacks may add children and components.
    for (std::size_t i = 0; i < Owner().Children().size(); ++i) {
        if (auto* child = Owner().Children()[i]->Get<UiRect>()) child->Refresh();
    }
    // A new pivot alone shifts the corner, which the children had to follow, but layouts and
    // widgets care only about size. Widgets hear of it after the rectangles below are done.
    if (before.Size() == size) return;
    if (Layouts::Drives(*this)) Layouts::Queue(*this);
    for (std::size_t i = 0; i < Owner().Components().size(); ++i) {
        auto* widget = dynamic_cast<Widget*>(Owner().Components()[static_cast<std::ptrdiff_t>(i)]);
        // One that is only now adding this rectangle has not woken yet.
        if (widget && widget->area && !widget->Doomed()) Log::Guarded(Owner().Name(), [&] { widget->OnResized(); });
    }
}

}  // namespace ludo
