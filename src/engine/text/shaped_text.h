#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace ludo {

/// A text as glyphs, before it has a size or lines. All measures are in ems.
struct ShapedText {
    struct Glyph {
        Face* face = nullptr;
        std::uint32_t index = 0;
        Vec2 offset;  ///< From the left end of its cluster's baseline.
    };

    /// Characters that stay together: a letter with its marks, a ligature, a syllable.
    struct Cluster {
        int begin = 0, end = 0;  ///< Code points of the text without its tags.
        int firstGlyph = 0, glyphCount = 0;
        float advance = 0;
        std::uint8_t level = 0;  ///< Of bidirectional embedding.
        bool space = false;
        bool lineFeed = false;
        bool mayStartLine = false;
        std::optional<Color32> color;

        bool RightToLeft() const { return level % 2 != 0; }
    };

    std::span<const Glyph> GlyphsOf(const Cluster& cluster) const {
        return std::span{glyphs}.subspan(cluster.firstGlyph, cluster.glyphCount);
    }

    std::vector<Cluster> clusters;  ///< In reading order.
    std::vector<Glyph> glyphs;
    float lineHeight = 1;
    /// No installed font has one of the characters.
    bool missingGlyph = false;
};

ShapedText Shape(std::string_view text, const TextStyle& style);

}  // namespace ludo
