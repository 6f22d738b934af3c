#pragma once

#include "engine/canvas/widget.h"

namespace ludo {

class DrawList;

/// Where and how a Drawable paints.
struct PaintContext {
    DrawList& list;
    const Mat4& toList;  ///< From the drawable's own space.
    Color color;         ///< Its colour, with a button's tint and the groups' opacity.
    /// On a world canvas, about how many pixels a unit of the list covers. Otherwise those units are pixels.
    std::optional<float> worldDensity;
};

/// A widget that shows something. An object has at most one; disabling it hides only itself, not the children.
class Drawable : public Widget {
public:
    Color GetColor() const { return color; }
    Drawable& SetColor(Color value) {
        color = value;
        return *this;
    }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Anywhere in its rectangle, however transparent it is. Images do at first, labels do not.
    bool TakesTaps() const { return takesTaps; }
    Drawable& SetTakesTaps(bool takes) {
        takesTaps = takes;
        return *this;
    }

    /// Multiplies the colour; a Button sets it.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    /// What it asks of a layout: its width, and its height at its present width.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

    /// It paints nothing outside this, in its own space.
    virtual Rect Extent() const { return Area().Local(); }
    virtual void Paint(const PaintContext& context) const = 0;

protected:
    explicit Drawable(bool takesTapsAtFirst) : takesTaps(takesTapsAtFirst) {}

private:
    Color color = Color::White;
    Color tint = Color::White;
    bool takesTaps;
};

/// Keeps the type `Self` through a chain of setters.
template <class Self>
class DrawableOf : public Drawable {
public:
    Self& SetColor(Color value) { return static_cast<Self&>(Drawable::SetColor(value)); }
    Self& SetTakesTaps(bool takes) { return static_cast<Self&>(Drawable::SetTakesTaps(takes)); }

protected:
    using Drawable::Drawable;
};

}  // namespace ludo
