#pragma once

#include <optional>

#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/widget.h"

namespace ludo {

struct ScrollOptions {
    /// Units for a notch of the wheel.
    float sensitivity = 30;
    /// Above 0 the list can be pulled past its ends, and springs back in about that many seconds. At 0 it is clamped.
    float elasticity = 0;
};

/// A window on a taller content rectangle, which scrolls vertically by dragging, inertia and the wheel.
class ScrollView final : public Widget, public DragHandler, public WheelHandler, public Instances<ScrollView> {
public:
    /// A new child `name` with an invisible Image that takes taps and a RectMask, and in it the content `contentName`:
    /// hung across the top, with a HeightFitter. Place the view's Area and add a layout to its Content.
    static ScrollView& Create(UiObject parent, std::string name, std::string contentName, ScrollOptions options = {});

    /// `scrolled` is a child of this object, anchored and pivoted at the top.
    ScrollView(UiRect& scrolled, ScrollOptions scrollOptions) : content(scrolled), options(scrollOptions) {}

    UiRect& Content() const { return *content; }

    /// How far the content has moved up, and the furthest that it can.
    float Offset() const { return content->Position().y; }
    float Range() const;

    /// These lay out first, and stop any movement.
    void ScrollTo(float offset);
    void ScrollToTop() { ScrollTo(0); }
    void ScrollToBottom();

private:
    friend class Ui;

    struct Drag {
        int pointer = 0;
        float startY = 0;
        float startOffset = 0;
    };

    void OnDisable() override;
    void LateUpdate() override;

    bool OnGrab(const UiPointer& pointer) override;
    bool OnDragBegin(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnDragEnd(const UiPointer& pointer) override;
    void OnWheel(Vec2 notches) override;

    void SetOffset(float offset);
    float Overshoot(float offset) const { return offset - Clamp(offset, 0, Range()); }
    void KeepInRange();

    Ref<UiRect> content;
    ScrollOptions options;
    std::optional<Drag> drag;
    float velocity = 0;
};

}  // namespace ludo
