/*
 * Turns a laid-out text into textured quads and hands them to the draw list. Paint keeps the quads
 * between frames and rebuilds them when the paint, the atlas generation or the growing state
 * differs from the last build. It does not compare the text or the layout, so a change there needs
 * Invalidate first. A Builder lives for one rebuild: it settles the raster size, then adds shadow,
 * outline and text, in that order.
 */
#include "engine/text/text_mesh.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/text/glyph_atlas.h"

namespace ludo {
namespace {

constexpr float ExactSizeSteps = 4;      // A pixel.
constexpr float ScaledSizeSteps = 3;     // A doubling.
constexpr float LargestPhasedSize = 40;  // Larger text does not show a third of a pixel.
constexpr float SmallestSize = 2;

// Takes the longer of the two axes, so that unevenly scaled text is rasterised for its larger
// side.
float PixelsPerUnit(const TextPaint& look) {
    return std::max(Length(Vec2{look.toList[0]}), Length(Vec2{look.toList[1]})) * look.worldDensity.value_or(1);
}

// Turned, mirrored, skewed or unevenly scaled text fails, as does text with a world density. The
// pixel grid then has no use, since the glyph pictures would not land on it one to one.
bool IsUprightOnScreen(const TextPaint& look) {
    constexpr float Tolerance = 1e-4f;
    const Mat4& m = look.toList;
    return !look.worldDensity && m[0][0] > 0 &&
           std::abs(m[0][1]) + std::abs(m[1][0]) + std::abs(m[0][0] - m[1][1]) < Tolerance;
}

}  // namespace

class TextMesh::Builder {
public:
    Builder(TextMesh& target, const ShapedText& shaped, const TextLayout& textLayout, const TextPaint& textLook,
            bool growing)
        : mesh(target),
          text(shaped),
          layout(textLayout),
          look(textLook),
          fontSize(static_cast<float>(layout.fontSize)) {
        const float realSize = fontSize * PixelsPerUnit(look);
        onGrid = !growing && realSize <= GlyphAtlas::LargestSize && IsUprightOnScreen(look);
        if (onGrid) {
            // A real size of 17.3 becomes 17.25. The scale below comes from the matrix and not
            // from this size, so one picture pixel covers exactly one screen pixel.
            rasterSize = std::round(realSize * ExactSizeSteps) / ExactSizeSteps;
            unitsPerPixel = 1 / look.toList[0][0];
        } else {
            // Rounds up to a third of a doubling, so nearby sizes share pictures: 21 and 24 are
            // both rasterised at 25. `unitsPerPixel` then scales the picture back to the font
            // size.
            const float step = std::ceil(std::log2(realSize) * ScaledSizeSteps) / ScaledSizeSteps;
            rasterSize = std::min(std::round(std::exp2(step)), GlyphAtlas::LargestSize);
            unitsPerPixel = fontSize / rasterSize;
        }
    }

    void Build() {
        if (look.shadow) AddCopy(*look.shadow, {1, 1});
        if (look.outline) {
            for (const Vec2& side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) AddCopy(*look.outline, side);
        }
        AddGlyphs({}, std::nullopt);
    }

private:
    void AddCopy(const TextEffect& effect, Vec2 side) {
        // On the grid, with half a unit to a pixel, an offset of 0.3 becomes one pixel, 0.5 units,
        // and 1.3 becomes three, 1.5 units. An offset of 0 stays 0, because its sign is 0.
        Vec2 offset = effect.offset * side;
        // Whole pixels, and at least one: the copies then use the same pictures and lie evenly round the text.
        if (onGrid)
            offset = glm::sign(offset) * glm::max(glm::round(glm::abs(offset) / unitsPerPixel), 1.f) * unitsPerPixel;
        AddGlyphs(offset, effect.color);
    }

    void AddGlyphs(Vec2 offset, std::optional<Color> override) {
        for (const TextLayout::Line& line : layout.lines) {
            for (const TextLayout::Placed& placed : layout.PlacedOn(line)) {
                const ShapedText::Cluster& cluster = text.clusters[placed.cluster];
                // The paint's alpha is left out here and multiplied in below, so it counts once
                // and fades tagged spans, shadow and outline along with the text.
                Color color = override.value_or(cluster.color ? cluster.color->ToColor() : look.color.WithAlpha(1));
                color.a *= look.color.a;
                for (const ShapedText::Glyph& glyph : text.GlyphsOf(cluster)) {
                    AddGlyph(glyph, Vec2{placed.x, line.baseline} + glyph.offset * fontSize, offset,
                             Color32::From(color));
                }
            }
        }
    }

    void AddGlyph(const ShapedText::Glyph& glyph, Vec2 pen, Vec2 offset, Color32 color) {
        int phase = 0;
        if (onGrid) {
            const Vec2 origin = look.toList[3];
            const Vec2 pixel = origin + pen / unitsPerPixel;
            const float phases = rasterSize <= LargestPhasedSize ? GlyphAtlas::Phases : 1;
            // Given three phases, a pen at pixel 10.4 rounds to step 31: column 10, phase 1.
            // Rounding the column down keeps the phase from going negative left of zero: -0.4
            // gives step -1, column -1, phase 2.
            const float steps = std::round(pixel.x * phases);
            const float column = std::floor(steps / phases);
            phase = RoundToInt(steps - column * phases);
            pen = (Vec2{column, std::round(pixel.y)} - origin) * unitsPerPixel;
        }
        const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(*glyph.face, glyph.index, rasterSize, phase);
        if (entry.box.Empty()) return;
        // Added after snapping, so a copy uses the same phase and picture as the text itself.
        pen += offset;
        AddQuad(entry, Rect::FromCorners(pen + entry.box.Min() * unitsPerPixel, pen + entry.box.Max() * unitsPerPixel),
                color);
    }

    void AddQuad(const GlyphAtlas::Entry& entry, Rect box, Color32 color) {
        const float left = std::max(box.x, look.left), right = std::min(box.Right(), look.right);
        if (left >= right) return;
        // Quads must keep their order, so only the last run can be extended; a page that comes
        // back later gets another run.
        if (mesh.runs.empty() || mesh.runs.back().page != entry.page) {
            mesh.runs.push_back({entry.page, mesh.corners.size()});
        }
        for (const Vec2& corner :
             {Vec2{left, box.y}, Vec2{left, box.Top()}, Vec2{right, box.Top()}, Vec2{right, box.y}}) {
            // Measured against the uncut box, so cutting hides part of the picture instead of
            // squeezing it. A box from 10 to 20 cut at 15 starts halfway through its picture.
            const Vec2 uv = entry.uv.Min() + (corner - box.Min()) / box.Size() * entry.uv.Size();
            mesh.corners.push_back({look.toList * Vec4{corner, 0, 1}, uv, color});
            ++mesh.runs.back().count;
        }
    }

    TextMesh& mesh;
    const ShapedText& text;
    const TextLayout& layout;
    const TextPaint& look;
    float fontSize;
    float rasterSize = 0;
    float unitsPerPixel = 1;
    bool onGrid = false;
};

// Counts paints in consecutive frames that each brought a new size, and is true from the third on.
// A skipped frame, an unchanged size or a second call in the same frame sets the count back to 0,
// so it must be called once a paint.
bool TextMesh::Growing(float pixelSize) {
    const bool follows = std::exchange(lastPaintFrame, Clock::Frame()) + 1 == Clock::Frame();
    const bool changed = std::exchange(lastPixelSize, pixelSize) != pixelSize;
    sizeChangesInARow = follows && changed ? sizeChangesInARow + 1 : 0;
    return sizeChangesInARow > 2;
}

void TextMesh::Paint(DrawList& list, const ShapedText& text, const TextLayout& layout, const TextPaint& look) {
    const float pixelSize = static_cast<float>(layout.fontSize) * PixelsPerUnit(look);
    if (!std::isfinite(pixelSize) || pixelSize < SmallestSize) return;

    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    const bool growing = Growing(pixelSize);
    // The corners hold atlas coordinates, which a new generation makes stale. When growth stops
    // the paint may equal the last one, and only the growing state then brings the rebuild at the
    // real size.
    if (builtFor != look || atlasGeneration != atlas.Generation() || builtGrowing != growing) {
        corners.clear();
        runs.clear();
        Builder{*this, text, layout, look, growing}.Build();
        builtFor = look;
        atlasGeneration = atlas.Generation();
        builtGrowing = growing;
    }
    for (const Run& run : runs) list.AddQuads(atlas.Page(run.page), std::span{corners}.subspan(run.first, run.count));
}

}  // namespace ludo
