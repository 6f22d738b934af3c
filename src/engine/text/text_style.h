#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace ludo {

/// Where content sits in a box that is larger (or smaller) than it.
enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    Center,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that goes to the left of the content (x) and above it (y): 0, 0.5 or 1.
constexpr Vec2 SpareShare(Align align) {
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    return Vec2{column, row} * 0.5f;
}

/// Left and right change places.
constexpr Align Mirrored(Align align) {
    const int column = static_cast<int>(align) % 3;
    return static_cast<Align>(static_cast<int>(align) - column + (2 - column));
}

enum class TextOrder {
    /// As it is typed: the engine finds the directions and joins the letters.
    Logical,
    /// Right-to-left text that is joined already and has each line (up to its line feed) in display order, leftmost
    /// character first. It is neither joined, reversed nor mirrored again. A line that is too long wraps at its spaces
    /// from its right end, so that it still reads from top to bottom. Colour tags open on the left of their span.
    DisplayRightToLeft,
};

/// What decides which glyphs show a text.
struct TextStyle {
    const Font* font = nullptr;  ///< None: the default font.
    bool bold = false;
    /// "<color=#RRGGBB>…</color>" (or #RRGGBBAA, and nested) colours a span; otherwise tags are shown as they stand.
    bool colorTags = false;
    TextOrder order = TextOrder::Logical;
    /// A tag such as "ja" or "ur": picks that language's forms of characters that several languages share.
    std::string language;
};

/// What decides where the glyphs go in their box.
struct TextFormat {
    int fontSize = 14;
    Align align = Align::UpperLeft;
    /// Lines break to the box's width; otherwise they run over its sides.
    bool wrap = true;
    /// Lines that do not fit the box's height are left out, but never the first; otherwise they run over.
    bool truncate = true;
    /// Times the font's own distance between lines.
    float lineSpacing = 1;
    /// Fits and aligns by the glyphs: the empty room above the first line and below the last does not count.
    bool alignByGlyphs = false;
    /// In place of `fontSize`: the largest whole size in `minSize`..`maxSize` at which the text fits its box.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A copy of a text's glyphs behind it.
struct TextEffect {
    Color color;
    Vec2 offset;  ///< In units, y up.

    friend bool operator==(const TextEffect&, const TextEffect&) = default;
};

}  // namespace ludo
