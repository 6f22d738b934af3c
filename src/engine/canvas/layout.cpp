/*
 * Measures and places the children of stacks and grids, one axis at a time. Measure turns the
 * children's wishes or the cell size, plus padding, into one wish for the whole; Arrange then
 * divides the rectangle's actual size and places the children through a Track. A SizeHint replaces
 * single values of a wish. Distances run from the left or from the top, and Track::Put alone turns
 * them into positions with y pointing up.
 */
#include "engine/canvas/layout.h"

#include <algorithm>

#include "engine/canvas/layouts.h"

namespace ludo {
namespace {

constexpr int IndexOf(Along axis) {
    return axis == Along::X ? 0 : 1;
}

float PaddingAlong(const Padding& padding, Along axis) {
    return axis == Along::X ? padding.left + padding.right : padding.top + padding.bottom;
}

/// The room inside a layout's padding along one axis, measured from the left or from the top.
struct Track {
    Track(const UiRect& rect, const Padding& padding, Align align, Along trackAxis)
        : axis(trackAxis),
          start(axis == Along::X ? padding.left : padding.top),
          length(rect.Size()[IndexOf(axis)] - PaddingAlong(padding, axis)),
          spareShare(SpareShare(align)[IndexOf(axis)]) {}

    /// Where content of that size begins.
    float StartOf(float size) const { return start + (length - size) * spareShare; }

    // Replaces one axis and writes the other back as it was, so arranging along y keeps the result
    // along x. Positions are those of the pivot: from 10, with a size of 20 and a pivot of 0.5, x
    // becomes 20 and y becomes -20.
    void Put(UiRect& child, float from, float size) const {
        Vec2 position = child.Position(), ownSize = child.OwnSize();
        ownSize[IndexOf(axis)] = size;
        position[IndexOf(axis)] =
            axis == Along::X ? from + size * child.Pivot().x : -from - size * (1 - child.Pivot().y);
        child.Place(Anchor::TopLeft, Anchor::TopLeft, child.Pivot(), position, ownSize);
    }

    // Declared first, since the initialisers of the other members read it.
    Along axis;
    float start, length, spareShare;
};

float Gaps(std::size_t count, float spacing) {
    // For no children, the unsigned count - 1 would wrap round to a huge number.
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

std::vector<SizeWish> WishesOf(std::span<UiRect* const> children, Along axis) {
    std::vector<SizeWish> wishes;
    for (const UiRect* child : children) wishes.push_back(Layouts::WishOf(*child, axis));
    return wishes;
}

SizeWish InARow(std::span<const SizeWish> wishes, float spacing) {
    SizeWish total{Gaps(wishes.size(), spacing), Gaps(wishes.size(), spacing)};
    for (const SizeWish& each : wishes) {
        total = {total.min + each.min, total.preferred + each.preferred, total.flexible + each.flexible};
    }
    return total;
}

SizeWish Abreast(std::span<const SizeWish> wishes) {
    SizeWish most;
    for (const SizeWish& each : wishes) {
        most = {std::max(most.min, each.min), std::max(most.preferred, each.preferred),
                std::max(most.flexible, each.flexible)};
    }
    return most;
}

}  // namespace

void SizeHint::Set(UiObject object, SizeHints hints) {
    auto& hint = object->GetOrAdd<SizeHint>();
    if (std::exchange(hint.hints, hints) != hints) Layouts::Queue(hint.Area());
}

SizeWish SizeHint::Over(SizeWish content, Along axis) const {
    const bool x = axis == Along::X;
    const float min = (x ? hints.minWidth : hints.minHeight).value_or(content.min);
    // The preferred size is never below the minimum: with a minWidth of 50 and content that
    // prefers 30, both become 50.
    return {min, std::max(min, (x ? hints.width : hints.height).value_or(content.preferred)),
            (x ? hints.flexibleWidth : hints.flexibleHeight).value_or(content.flexible)};
}

SizeWish StackLayout::Measure(std::span<UiRect* const> children, Along axis) const {
    const std::vector<SizeWish> wishes = WishesOf(children, axis);
    const SizeWish inner = axis == direction ? InARow(wishes, options.spacing) : Abreast(wishes);
    const float padding = PaddingAlong(options.padding, axis);
    // Padding is a fixed amount, so it takes no part in the flexible share.
    return {inner.min + padding, inner.preferred + padding, inner.flexible};
}

void StackLayout::Arrange(std::span<UiRect* const> children, Along axis) const {
    const Track track{Area(), options.padding, options.align, axis};
    const std::vector<SizeWish> wishes = WishesOf(children, axis);
    if (axis != direction) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            // A column stretches its children to its full width, while a row stretches only those
            // that are flexible in height. The minimum wins even when it is larger than the track,
            // and the child then sticks out.
            const bool fills = direction == Along::Y || wishes[i].flexible > 0;
            const float size =
                std::max(wishes[i].min, fills ? track.length : std::min(wishes[i].preferred, track.length));
            track.Put(*children[i], track.StartOf(size), size);
        }
        return;
    }

    // With too little room all shrink towards their minimum together; spare room goes to the flexible ones.
    const SizeWish total = InARow(wishes, options.spacing);
    const float spare = track.length - total.preferred;
    // Two children with a minimum of 20, a preferred size of 60 and a spacing of 10 total 50 and
    // 130. A track of 90 lies halfway between, so each gets 40, and with the gap they fill it
    // exactly.
    const float granted = spare >= 0 ? 1 : InverseLerp(total.min, total.preferred, track.length);
    // A spare 30 between flexible values of 1 and 2 adds 10 and 20.
    const float perFlexible = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
    // Alignment matters only while spare room is left over. Flexible children use it up, and a row
    // that is too long begins at the padding whatever the alignment.
    float from = spare > 0 && total.flexible == 0 ? track.StartOf(total.preferred) : track.start;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float size = Lerp(wishes[i].min, wishes[i].preferred, granted) + wishes[i].flexible * perFlexible;
        track.Put(*children[i], from, size);
        from += size + options.spacing;
    }
}

SizeWish GridLayout::Measure(std::span<UiRect* const> children, Along axis) const {
    // At least one column, because the count is a divisor below.
    const auto columns = static_cast<std::size_t>(std::max(options.columns, 1));
    // The width allows for all columns, however few children there are. Rows are rounded up: 7
    // children in 3 columns need 3.
    const std::size_t cells = axis == Along::X ? columns : (children.size() + columns - 1) / columns;
    const float size = static_cast<float>(cells) * options.cell[IndexOf(axis)] +
                       Gaps(cells, options.spacing[IndexOf(axis)]) + PaddingAlong(options.padding, axis);
    // Minimum and preferred size are equal, as cells do not shrink.
    return {size, size};
}

void GridLayout::Arrange(std::span<UiRect* const> children, Along axis) const {
    const Track track{Area(), options.padding, options.align, axis};
    const auto columns = static_cast<std::size_t>(std::max(options.columns, 1));
    const float cell = options.cell[IndexOf(axis)], spacing = options.spacing[IndexOf(axis)];
    // Only the columns in use are aligned, so a single cell is centred by itself.
    const std::size_t used =
        axis == Along::X ? std::min(columns, children.size()) : (children.size() + columns - 1) / columns;
    // Two cells of 50 with a spacing of 10 take 110; centred in a track of 170 they begin 30 after
    // the padding.
    const float start = track.StartOf(static_cast<float>(used) * cell + Gaps(used, spacing));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Rows fill from the left, then downwards: with 3 columns, the child at index 4 goes to
        // column 1 of row 1, counted from 0.
        const std::size_t step = axis == Along::X ? i % columns : i / columns;
        track.Put(*children[i], start + static_cast<float>(step) * (cell + spacing), cell);
    }
}

}  // namespace ludo
