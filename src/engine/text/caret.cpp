/*
 * Converts between character positions and x by walking the clusters in the order the layout
 * placed them. The three functions share one interpolation within a cluster, so their results
 * agree inside ligatures and right-to-left text.
 */
#include "engine/text/caret.h"

#include <algorithm>
#include <limits>

namespace ludo {
namespace {

/// The characters of a ligature share its width evenly.
float XWithin(const ShapedText::Cluster& cluster, float left, int fontSize, int position) {
    // In a cluster of characters 4 to 6, position 5 has a share of 0.5. Position 4 has 0, which is
    // the left edge, or the right edge when the cluster runs right to left.
    const float share = static_cast<float>(position - cluster.begin) / static_cast<float>(cluster.end - cluster.begin);
    return left + (cluster.RightToLeft() ? 1 - share : share) * cluster.advance * static_cast<float>(fontSize);
}

}  // namespace

float CaretX(const ShapedText& text, const TextLayout& layout, int position) {
    // The caret stays with the character that was typed last.
    const int character = std::max(position - 1, 0);
    for (const TextLayout::Placed& placed : layout.placed) {
        const ShapedText::Cluster& cluster = text.clusters[placed.cluster];
        if (cluster.begin <= character && character < cluster.end) {
            return XWithin(cluster, placed.x, layout.fontSize, position);
        }
    }
    // No cluster holds the character, as in an empty text, so the caret goes to the left edge of
    // the box.
    return layout.bounds.x;
}

int NearestPosition(const ShapedText& text, const TextLayout& layout, float x) {
    int nearest = 0;
    float least = std::numeric_limits<float>::max();
    for (const TextLayout::Placed& placed : layout.placed) {
        const ShapedText::Cluster& cluster = text.clusters[placed.cluster];
        for (int position = cluster.begin; position <= cluster.end; ++position) {
            const float distance = std::abs(XWithin(cluster, placed.x, layout.fontSize, position) - x);
            // On a tie the earlier find stays, so where two clusters meet, the one placed first
            // decides the position.
            if (distance >= least) continue;
            least = distance;
            nearest = position;
        }
    }
    return nearest;
}

std::vector<Rect> BoxesOf(const ShapedText& text, const TextLayout& layout, int begin, int end) {
    constexpr float Touching = 0.01f;
    std::vector<Rect> boxes;
    for (const TextLayout::Placed& placed : layout.placed) {
        const ShapedText::Cluster& cluster = text.clusters[placed.cluster];
        const int from = std::max(begin, cluster.begin), to = std::min(end, cluster.end);
        if (from >= to) continue;
        // Right to left, `from` has the larger x, hence the sorting. The list form of `minmax`
        // returns values, not references to temporaries.
        const auto [left, right] = std::minmax(
            {XWithin(cluster, placed.x, layout.fontSize, from), XWithin(cluster, placed.x, layout.fontSize, to)});
        if (boxes.empty() || left > boxes.back().Right() + Touching) {
            boxes.push_back({left, layout.bounds.y, 0, layout.bounds.height});
        }
        boxes.back().width = right - boxes.back().x;
    }
    return boxes;
}

}  // namespace ludo
