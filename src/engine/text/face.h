#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct hb_font_t;

namespace ludo {

/// A glyph's coverage, rows from the bottom up.
struct GlyphPicture {
    Vec2i size;
    Vec2i corner;  ///< Its bottom left, in pixels from the pen.
    std::vector<std::uint8_t> coverage;
};

/// One weight of one font file. The file is opened for shaping and for drawing only when each is first needed.
class Face {
public:
    /// With `thicken` it is a made-up bold.
    Face(std::string fontFile, int faceIndex, bool thicken);
    ~Face();

    bool Has(char32_t character);
    /// The distance between its baselines, in ems.
    float LineHeight();
    /// What thickening adds to a glyph's width, in ems.
    float ExtraAdvance() const;

    /// It measures in font units.
    hb_font_t* Shaper();
    float EmsPerUnit();

    /// At `pixelSize` an em, moved right by the fraction of a pixel `phase`. Empty when the glyph has no ink.
    GlyphPicture Rasterize(std::uint32_t glyph, float pixelSize, float phase);

private:
    struct Native;

    std::string file;
    int index;
    bool thickened;
    std::unique_ptr<Native> native;
};

}  // namespace ludo
