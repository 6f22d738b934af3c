#pragma once

#include "engine/canvas/widget.h"

namespace ludo {

struct CanvasOptions {
    /// A higher order lies on top, and takes taps first. Of equal ones the newer canvas does.
    int order = 0;
    /// How the screen's size scales it: by the width (0), by the height (1), or in between.
    float match = 0.5f;
};

/// The root of a tree of rectangles; children are drawn over their parent, later ones over earlier ones.
///
/// By itself it covers the screen. Under another canvas it is an ordinary rectangle (stretched, if it is new) whose
/// tree sorts by its own order and is free of the masks above it.
class Canvas final : public Widget, public Instances<Canvas> {
public:
    /// The screen on which a unit is a pixel.
    static constexpr Vec2 ReferenceSize{1920, 1080};

    /// On a new object under `parent`, which may be none.
    static Canvas& Create(Object* parent, std::string name, CanvasOptions options = {});
    /// A canvas in the xy plane of `object`, a unit being one of that object's. It takes no taps.
    static Canvas& AddInWorld(Object& object, Vec2 size);

    /// (w / 1920)^(1 - match) × (h / 1080)^match.
    static float ScaleFor(Vec2 screen, float match);

    explicit Canvas(CanvasOptions initial = {}) : options(initial) {}

    int Order() const { return options.order; }
    void SetMatch(float match);

    Vec2 Size() const { return Area().Size(); }
    /// Pixels a unit.
    float Scale() const;
    bool InWorld() const { return inWorld; }
    bool Nested() const { return !inWorld && Area().Parent(); }

private:
    friend class Ui;

    void Wake() override;
    void FollowScreen();

    CanvasOptions options;
    bool inWorld = false;
};

}  // namespace ludo
