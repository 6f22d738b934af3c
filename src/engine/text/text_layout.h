#pragma once

#include <vector>

#include "engine/text/shaped_text.h"

namespace ludo {

/// A shaped text set into a box, in the box's units from its bottom left corner.
struct TextLayout {
    struct Placed {
        int cluster = 0;  ///< Index into the shaped text.
        float x = 0;      ///< Its left edge.
    };

    struct Line {
        int first = 0, count = 0;  ///< Its part of `placed`, left to right.
        float baseline = 0;
        Rect box;
    };

    std::span<const Placed> PlacedOn(const Line& line) const {
        return std::span{placed}.subspan(line.first, line.count);
    }

    int fontSize = 0;
    std::vector<Placed> placed;
    std::vector<Line> lines;  ///< Top to bottom, and at least one.
    Rect bounds;              ///< Round all the lines.
    bool truncated = false;   ///< Lines were left out.
};

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Vec2 box);

/// The room that the whole text needs at `format.fontSize`, when it wraps (if it does) at `width`.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width);

}  // namespace ludo
