#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace ludo {
namespace {

// In ems. Every font is centred alike, so that scripts side by side share a baseline and keys look evenly filled.
constexpr float MiddleAboveBaseline = 0.37f;
constexpr float GlyphHeight = 1.15f;

/// In units: a box that was sized from a measure of the text must hold it despite rounding.
constexpr float Slack = 0.01f;

/// Clusters that share a line, and their width in ems.
struct Span {
    int begin = 0, end = 0;
    float width = 0;
};

/// A text broken into lines at one size.
class Block {
public:
    Block(const ShapedText& shaped, const TextFormat& textFormat, int fontSize, float width)
        : text(shaped), format(textFormat), size(static_cast<float>(std::max(fontSize, 1))) {
        const float limit = format.wrap ? (width + Slack) / size : std::numeric_limits<float>::infinity();
        for (int begin = 0; begin <= std::ssize(text.clusters);) begin = AddLine(begin, limit);
    }

    float Size() const { return size; }
    std::span<const Span> Lines() const { return lines; }
    float LineBox() const { return size * (format.alignByGlyphs ? GlyphHeight : text.lineHeight); }
    float LineStep() const { return size * text.lineHeight * format.lineSpacing; }
    float Width() const { return std::ranges::max(lines, {}, &Span::width).width * size; }
    float Height() const { return LineBox() + static_cast<float>(lines.size() - 1) * LineStep(); }

    bool Fits(Vec2 box) const { return !splitsWord && Width() <= box.x + Slack && Height() <= box.y + Slack; }

    /// True when it had to leave lines out.
    bool TruncateTo(float height) {
        const std::size_t before = lines.size();
        while (lines.size() > 1 && Height() > height + Slack) lines.pop_back();
        return lines.size() < before;
    }

private:
    /// Returns where the next line begins, which after the last line is past the end.
    int AddLine(int begin, float limit) {
        const auto& clusters = text.clusters;
        const int count = static_cast<int>(clusters.size());
        int end = begin, lastBreak = begin;
        float width = 0;
        bool full = false, blank = true;
        for (; end < count && !clusters[end].lineFeed; ++end) {
            // A break after leading spaces would only leave an empty line.
            if (clusters[end].mayStartLine && !blank) lastBreak = end;
            blank = blank && clusters[end].space;
            full = end > begin && !clusters[end].space && width + clusters[end].advance > limit;
            if (full) break;
            width += clusters[end].advance;
        }
        if (full && lastBreak == begin) splitsWord = true;
        const int next = !full ? end + 1 : lastBreak > begin ? lastBreak : end;

        // Spaces where a line is broken take no room.
        if (full || width > limit) {
            while (end > begin && (end > next || clusters[end - 1].space)) width -= clusters[--end].advance;
        }
        lines.push_back({begin, end, width});
        return next;
    }

    const ShapedText& text;
    const TextFormat& format;
    float size;
    std::vector<Span> lines;
    bool splitsWord = false;
};

int BestSize(const ShapedText& text, const TextFormat& format, Vec2 box) {
    int low = std::min(format.minSize, format.maxSize), high = format.maxSize;
    // Most texts fit at once, so the largest size is tried first.
    for (int size = high; low < high; size = (low + high + 1) / 2) {
        if (Block{text, format, size, box.x}.Fits(box)) {
            low = size;
        } else {
            high = size - 1;
        }
    }
    return low;
}

/// From the highest level down, every stretch at that level or above is reversed.
void PutInDisplayOrder(std::span<TextLayout::Placed> line, const ShapedText& text) {
    const auto levelOf = [&](const TextLayout::Placed& each) -> int { return text.clusters[each.cluster].level; };
    if (line.empty()) return;
    for (int level = levelOf(std::ranges::max(line, {}, levelOf)); level > 0; --level) {
        const auto inside = [&](const TextLayout::Placed& each) { return levelOf(each) >= level; };
        for (auto at = line.begin(); (at = std::find_if(at, line.end(), inside)) != line.end();) {
            const auto end = std::find_if_not(at, line.end(), inside);
            std::reverse(at, end);
            at = end;
        }
    }
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Vec2 box) {
    TextLayout layout{.fontSize = std::max(format.bestFit ? BestSize(text, format, box) : format.fontSize, 1)};
    Block block{text, format, layout.fontSize, box.x};
    layout.truncated = format.truncate && block.TruncateTo(box.y);

    const Vec2 share = SpareShare(format.align);
    const Vec2 size{block.Width(), block.Height()};
    layout.bounds = {(box.x - size.x) * share.x, (box.y - size.y) * (1 - share.y), size.x, size.y};

    float top = layout.bounds.Top();
    for (const Span& span : block.Lines()) {
        const float width = span.width * block.Size();
        const Rect lineBox{(box.x - width) * share.x, top - block.LineBox(), width, block.LineBox()};
        const int first = static_cast<int>(layout.placed.size());
        layout.lines.push_back(
            {first, span.end - span.begin, lineBox.Center().y - MiddleAboveBaseline * block.Size(), lineBox});
        top -= block.LineStep();

        for (int cluster = span.begin; cluster < span.end; ++cluster) layout.placed.push_back({cluster});
        const auto line = std::span{layout.placed}.subspan(first);
        PutInDisplayOrder(line, text);
        float pen = lineBox.x;
        for (TextLayout::Placed& each : line) {
            each.x = pen;
            pen += text.clusters[each.cluster].advance * block.Size();
        }
    }
    return layout;
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width) {
    const Block block{text, format, format.fontSize, width};
    return {block.Width(), block.Height()};
}

}  // namespace ludo
