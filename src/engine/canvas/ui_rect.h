#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"

namespace ludo {

class Canvas;

/// An object, given as itself or by any of its components: `Image::Create(card, "图标")` takes either.
class UiObject {
public:
    UiObject(Object& itself) : object(itself) {}
    UiObject(const Component& component) : object(component.Owner()) {}

    Object& operator*() const { return object; }
    Object* operator->() const { return &object; }

private:
    Object& object;
};

/// Points of a rectangle, as anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// The rectangle of an object on a canvas, in canvas units with y up.
///
/// Its two anchors are shares (0..1) of the parent's rectangle. It is as large as the span between them plus its own
/// size, and its pivot lies at its position, measured from the same share of that span. It turns and scales about the
/// pivot with its object's local rotation and scale. A new one is 100 by 100, anchored and pivoted at the centre.
/// Each setter keeps the other values as they are, and every size below is right as soon as it returns.
class UiRect final : public Component {
public:
    /// A new child object that has only a rectangle.
    static UiRect& Create(UiObject parent, std::string name);
    /// The object's rectangle, added when it has none.
    static UiRect& Of(UiObject object);

    // Placing it in one call

    /// Over the whole parent, that far in from its edges.
    UiRect& Stretch(float inset = 0) { return Stretch(inset, inset, inset, inset); }
    UiRect& Stretch(float left, float bottom, float right, float top);
    /// Exactly over that share of the parent.
    UiRect& SetBounds(Vec2 min, Vec2 max);
    /// Anchored and pivoted at one point: `Pin(Anchor::TopRight, {-28, -28}, {200, 56})`.
    UiRect& Pin(Vec2 anchor, Vec2 position, Vec2 size) { return Place(anchor, anchor, anchor, position, size); }
    /// Its top left corner `x` to the right of the parent's and `y` below it.
    UiRect& PinTopLeft(float x, float y, float width, float height) {
        return Pin(Anchor::TopLeft, {x, -y}, {width, height});
    }
    /// Across the parent, hanging `top` below its top edge.
    UiRect& PinAcrossTop(float top, float height, float inset = 0) {
        return Place(Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -top}, {-2 * inset, height});
    }
    UiRect& Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size);

    // Value by value

    Vec2 AnchorMin() const { return placing.anchorMin; }
    Vec2 AnchorMax() const { return placing.anchorMax; }
    Vec2 Pivot() const { return placing.pivot; }
    Vec2 Position() const { return placing.position; }
    /// What SetSize was given: the size beyond the anchors' span.
    Vec2 OwnSize() const { return placing.size; }

    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    UiRect& SetPivot(Vec2 pivot);
    UiRect& SetPosition(Vec2 position);
    UiRect& SetSize(Vec2 size);
    /// The resulting width or height, whatever the anchors span.
    UiRect& SetWidth(float width);
    UiRect& SetHeight(float height);
    /// Its object's rotation, anticlockwise.
    UiRect& SetAngle(float degrees);

    // The result

    Vec2 Size() const { return local.Size(); }
    float Width() const { return local.width; }
    float Height() const { return local.height; }
    /// In its own space, whose origin is the pivot.
    Rect Local() const { return local; }

    UiRect* Parent() const { return parent.Get(); }
    /// The nearest canvas at or above it.
    Canvas* FindCanvas() const;

    /// The `T` of its object, unless that is disabled.
    template <class T>
    T* GetEnabled() const {
        T* found = Owner().Get<T>();
        return found && found->Enabled() ? found : nullptr;
    }

    /// From its own space to screen pixels; on a world canvas, to that canvas's units.
    Mat4 LocalToScreen() const;
    Vec2 PointToScreen(Vec2 point) const { return LocalToScreen() * Vec4{point, 0, 1}; }
    Vec2 ScreenToLocal(Vec2 pixel) const;
    /// The box round it in pixels from the bottom left.
    Rect ScreenRect() const;
    /// The box round it in the own space of `other`, which may be on another canvas.
    Rect RectIn(const UiRect& other) const;
    /// From its own space to its parent's, flattened.
    Mat4 LocalToParent() const;

private:
    friend class Canvas;
    friend class Layouts;

    struct Placing {
        Vec2 anchorMin = Anchor::Center, anchorMax = Anchor::Center, pivot = Anchor::Center;
        Vec2 position{0};
        Vec2 size{100};

        friend bool operator==(const Placing&, const Placing&) = default;
    };

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

    void FindParent();
    Rect AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Refresh();

    Placing placing;
    Rect local;
    Ref<UiRect> parent;
    /// On the rectangle of an overlay canvas: its pixels a unit, for as long as it has no parent and covers the screen.
    std::optional<float> screenScale;
    bool movingObject = false;
    bool awaitsLayout = false;
};

}  // namespace ludo
