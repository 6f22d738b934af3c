#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

namespace ludo {

/// How a laid-out text is drawn.
struct TextPaint {
    Mat4 toList{1};  ///< From the layout's box.
    Color color;
    std::optional<TextEffect> shadow;
    std::optional<TextEffect> outline;
    /// Pixels a unit of the list, where those are not the screen's own pixels.
    std::optional<float> worldDensity;
    /// What lies outside these, in the box's units, is cut off.
    float left = std::numeric_limits<float>::lowest();
    float right = std::numeric_limits<float>::max();

    friend bool operator==(const TextPaint&, const TextPaint&) = default;
};

/// The quads of one text, kept from frame to frame while nothing about it changes.
///
/// Upright text on the screen is rasterised at its real size and set on the pixel grid. Text that is turned, in the
/// world or in the middle of growing is scaled from the next of a few sizes, so that it does not flood the atlas.
class TextMesh {
public:
    /// The text or its layout has changed.
    void Invalidate() { builtFor.reset(); }
    void Paint(DrawList& list, const ShapedText& text, const TextLayout& layout, const TextPaint& look);

private:
    /// Quads of one atlas page that follow each other.
    struct Run {
        int page = 0;
        std::size_t first = 0, count = 0;
    };

    class Builder;

    bool Growing(float pixelSize);

    std::vector<Vertex2D> corners;
    std::vector<Run> runs;
    std::optional<TextPaint> builtFor;
    int atlasGeneration = 0;
    bool builtGrowing = false;
    float lastPixelSize = 0;
    int sizeChangesInARow = 0;
    std::int64_t lastPaintFrame = 0;
};

}  // namespace ludo
