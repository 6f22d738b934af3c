/*
 * Creates canvases and keeps the pixel scale of a canvas's rectangle in step with the screen.
 * Waking, a new match and placing in the world all end in FollowScreen, which sets or clears that
 * scale and then refreshes the rectangle.
 */
#include "engine/canvas/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/draw_list_renderer.h"

namespace ludo {

Canvas& Canvas::Create(Object* parent, std::string name, CanvasOptions options) {
    return Object::Create(std::move(name), parent).Add<Canvas>(options);
}

Canvas& Canvas::AddInWorld(Object& object, Vec2 size) {
    Canvas& canvas = object.Add<Canvas>();
    canvas.inWorld = true;
    // The flag must be set by now: only then does this clear the screen scale.
    canvas.FollowScreen();
    canvas.Area().Pin(Anchor::Center, {}, size);
    object.Add<DrawListRenderer>().NoShadows();
    return canvas;
}

// On a 3840 × 1080 screen the ratios are 2 and 1, so a match of 0.5 gives about 1.41.
float Canvas::ScaleFor(Vec2 screen, float match) {
    const Vec2 ratio = glm::max(screen, 1.f) / ReferenceSize;
    return static_cast<float>(std::pow(double{ratio.x}, 1.0 - match) * std::pow(double{ratio.y}, double{match}));
}

void Canvas::SetMatch(float match) {
    options.match = match;
    FollowScreen();
}

float Canvas::Scale() const {
    return Length(Vec2{Area().LocalToScreen()[0]});
}

void Canvas::Wake() {
    if (!Owner().Get<UiRect>()) Area().Stretch();
    Widget::Wake();
    FollowScreen();
}

void Canvas::FollowScreen() {
    Area().screenScale = inWorld ? std::nullopt : std::optional{ScaleFor(Screen::Size(), options.match)};
    Area().Refresh();
}

}  // namespace ludo
