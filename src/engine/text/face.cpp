/*
 * Gives one font file two views: HarfBuzz for shaping and for measures in font units, FreeType for
 * drawing coverage in pixels. Each is opened on first use and stays in `Native` until the face
 * goes. Drawing changes the size and the glyph slot of the FreeType face, so its calls share state
 * and must not overlap.
 */
#include "engine/text/face.h"

#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/core/log.h"

namespace ludo {
namespace {

constexpr float ThickeningEms = 0.03f;
/// FreeType measures in 64ths of a pixel.
constexpr float SubPixels = 64;

FT_Library Rasterizer() {
    // Created once and never freed, so it outlasts the faces opened from it.
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

}  // namespace

struct Face::Native {
    ~Native() {
        hb_font_destroy(shaper);
        if (outlines) FT_Done_Face(outlines);
    }

    hb_font_t* shaper = nullptr;
    FT_Face outlines = nullptr;
    bool triedOutlines = false;
    float pixelSize = 0;
};

Face::Face(std::string fontFile, int faceIndex, bool thicken)
    : file(std::move(fontFile)), index(faceIndex), thickened(thicken), native(std::make_unique<Native>()) {}

Face::~Face() = default;

hb_font_t* Face::Shaper() {
    if (!native->shaper) {
        hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
        hb_face_t* tables = hb_face_create(bytes, index);
        native->shaper = hb_font_create(tables);
        // The font keeps a reference to its face, and the face to its bytes, so giving up these
        // two leaves them alive until the font is destroyed.
        hb_face_destroy(tables);
        hb_blob_destroy(bytes);
    }
    return native->shaper;
}

float Face::EmsPerUnit() {
    return 1.f / static_cast<float>(hb_face_get_upem(hb_font_get_face(Shaper())));
}

bool Face::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Shaper(), character, &glyph);
}

float Face::LineHeight() {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(Shaper(), &extents);
    // The descender is negative below the baseline, so subtracting it adds: 1069 + 293 + 0 makes
    // 1362 units, or 1.362 ems at 1000 units an em.
    return static_cast<float>(extents.ascender - extents.descender + extents.line_gap) * EmsPerUnit();
}

float Face::ExtraAdvance() const {
    return thickened ? ThickeningEms : 0;
}

GlyphPicture Face::Rasterize(std::uint32_t glyph, float pixelSize, float phase) {
    // The flag is set before the result is known, so a file that fails is tried and warned about
    // once, and later calls return an empty picture.
    if (!std::exchange(native->triedOutlines, true) &&
        FT_New_Face(Rasterizer(), file.c_str(), index, &native->outlines) != 0) {
        Log::Warn("The font {} cannot be read", file);
    }
    const FT_Face face = native->outlines;
    if (!face) return {};
    if (std::exchange(native->pixelSize, pixelSize) != pixelSize) {
        // With no resolution given FreeType assumes 72 dots per inch, where a point is a pixel:
        // 12.5 pixels are passed as 800.
        FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * SubPixels), 0, 0);
    }

    // Light hinting sharpens the horizontal strokes and leaves the widths, which the layout relies on, alone.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    // Both changes act on the outline, so they must come before rendering. At 20 pixels the
    // thickening is 38 units, and a phase of a third moves the glyph by 21.
    if (thickened) FT_Outline_Embolden(&slot->outline, RoundToInt(ThickeningEms * pixelSize * SubPixels));
    FT_Outline_Translate(&slot->outline, RoundToInt(phase * SubPixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const int width = static_cast<int>(slot->bitmap.width), height = static_cast<int>(slot->bitmap.rows);
    // `bitmap_top` is the height of the top edge above the baseline: a top of 14 and 18 rows put
    // the bottom at -4.
    GlyphPicture picture{{width, height}, {slot->bitmap_left, slot->bitmap_top - height}};
    picture.coverage.reserve(static_cast<std::size_t>(width) * height);
    // FreeType's rows come from the top down, so the last is copied first. A row may be padded
    // beyond `width`, which is why `pitch` does the stepping.
    for (std::ptrdiff_t row = height - 1; row >= 0 && width > 0; --row) {
        const std::uint8_t* pixels = slot->bitmap.buffer + row * slot->bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), pixels, pixels + width);
    }
    return picture;
}

}  // namespace ludo
