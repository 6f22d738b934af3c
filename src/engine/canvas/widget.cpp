/*
 * Finds the object's rectangle on first use, and reports the widget's changes to the layouts and
 * the draw order.
 */
#include "engine/canvas/widget.h"

#include "engine/canvas/draw_order.h"
#include "engine/canvas/layouts.h"

namespace ludo {

Widget::~Widget() {
    DrawOrder::Invalidate();
}

UiRect& Widget::Area() const {
    if (!area) area = &UiRect::Of(Owner());
    return *area;
}

void Widget::Wake() {
    Layouts::Queue(Area());
}

void Widget::OnEnable() {
    DrawOrder::Invalidate();
    Layouts::Queue(Area());
}

void Widget::OnDisable() {
    // Going away needs the same two steps as appearing. The qualified call keeps a subclass's
    // OnEnable from running here.
    Widget::OnEnable();
}

}  // namespace ludo
