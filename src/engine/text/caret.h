#pragma once

#include <vector>

#include "engine/text/text_layout.h"

/// Between positions in a text of one line, counted in code points, and x in its layout's box.
namespace ludo {

float CaretX(const ShapedText& text, const TextLayout& layout, int position);
int NearestPosition(const ShapedText& text, const TextLayout& layout, float x);
/// The parts of the line's box that show the characters `begin`..`end`: several where directions mix.
std::vector<Rect> BoxesOf(const ShapedText& text, const TextLayout& layout, int begin, int end);

}  // namespace ludo
