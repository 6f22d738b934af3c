#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/ui_rect.h"

namespace ludo {

class DrawList;
class Label;

/// A label that the player can see.
struct VisibleLabel {
    Label* label = nullptr;
    std::string text;  ///< As displayed, without colour tags.
    Rect rect;         ///< The part of its lines that no mask or screen edge cuts off.
};

/// All the canvases together. Points and rectangles are pixels from the bottom left.
class Ui {
public:
    // The frame loop calls these three.

    /// After Input::BeginFrame and before the updates: follows the screen's size, and delivers pointers and keys.
    static void RouteInput();
    /// After the late updates, drawn or not: runs the layouts that are due. Call it yourself to have them at once.
    static void LayOut();
    /// For Graphics::paintOverlay. It also refreshes the canvases in the world.
    static void Paint(DrawList& overlay);

    /// Something on a canvas takes taps at `point`.
    static bool Covers(Vec2 point);
    /// The pointer of Input with that id, or the current one, is over something that takes taps. In the frame of its
    /// press or release this tells what was there before the handlers ran, even if they have closed it.
    static bool IsPointerOver(int pointerId);
    static bool IsPointerOver();

    /// The object of the topmost drawable that takes taps at `point`, if any.
    static Object* HitAt(Vec2 point);
    /// The object whose handlers hear a tap on `object`: itself or the nearest above it that has any.
    static Object* HandlerOf(Object& object);
    /// The part of the object's rectangle that no mask or screen edge cuts off; none when nothing is left, or when the
    /// object is inactive or on no overlay canvas.
    static std::optional<Rect> VisibleRect(const Object& object);
    /// The labels of the overlay canvases that have text and are neither transparent nor cut off whole, back to front.
    static std::vector<VisibleLabel> VisibleLabels();
};

}  // namespace ludo
