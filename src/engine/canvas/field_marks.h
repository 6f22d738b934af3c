#pragma once

#include <vector>

#include "engine/canvas/drawable.h"
#include "engine/render/draw_list.h"

namespace ludo {

/// The caret, the selection and the input method's underline of a TextField: solid boxes over its text label.
class FieldMarks final : public Drawable {
public:
    struct Mark {
        Rect box;  ///< From the label's bottom left corner.
        Color color;
    };

    FieldMarks() : Drawable(false) {}

    void Paint(const PaintContext& context) const override {
        const Vec2 corner = Area().Local().Min();
        for (const Mark& mark : marks) {
            const Vec2 low = corner + mark.box.Min(), high = corner + mark.box.Max();
            context.list.AddGrid(nullptr, {{low, low, high, high}}, mark.color * context.color, context.toList);
        }
    }

    std::vector<Mark> marks;
};

}  // namespace ludo
