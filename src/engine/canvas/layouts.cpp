/*
 * Keeps a list of rectangles whose layout is out of date and brings them up to date from the top
 * down. Queue climbs through the parents that have a layout and enters only the topmost one;
 * RunDue then settles the widths of that whole subtree before its heights, since WishOf measures a
 * height at the present width. The list and each rectangle's awaitsLayout flag must agree, or a
 * rectangle would be queued twice or not at all.
 */
#include "engine/canvas/layouts.h"

#include "engine/canvas/drawable.h"

namespace ludo {
namespace {

/// Resize callbacks that keep changing each other's layouts wait for the next frame instead of hanging this one.
constexpr int MostRounds = 16;

std::vector<Ref<UiRect>>& Due() {
    static auto& due = *new std::vector<Ref<UiRect>>;  // Outlives every rectangle.
    return due;
}

std::vector<UiRect*> ActiveChildren(const UiRect& rect) {
    std::vector<UiRect*> children;
    for (const Object* child : rect.Owner().Children()) {
        auto* area = child->Get<UiRect>();
        if (area && child->ActiveSelf() && !child->Doomed()) children.push_back(area);
    }
    return children;
}

void Run(UiRect& rect, Along axis) {
    // The fitter goes first, so that Arrange works with the height it has just set. A child with a
    // fitter but no layout still gets its height here before the recursion ends.
    if (axis == Along::Y && rect.GetEnabled<HeightFitter>()) rect.SetHeight(Layouts::WishOf(rect, axis).preferred);
    const auto* layout = rect.GetEnabled<Layout>();
    if (!layout) return;
    const std::vector<UiRect*> children = ActiveChildren(rect);
    layout->Arrange(children, axis);
    for (UiRect* child : children) Run(*child, axis);
}

}  // namespace

bool Layouts::Drives(const UiRect& rect) {
    return rect.GetEnabled<Layout>() || rect.GetEnabled<HeightFitter>();
}

void Layouts::Queue(UiRect& rect) {
    if (rect.Owner().Doomed()) return;
    UiRect* top = &rect;
    while (top->Parent() && top->Parent()->GetEnabled<Layout>()) top = top->Parent();
    if (Drives(*top) && !std::exchange(top->awaitsLayout, true)) Due().emplace_back(top);
}

void Layouts::RunDue() {
    for (int round = 0; round < MostRounds && !Due().empty(); ++round) {
        // Taking the list out leaves an empty one, to which callbacks can add while this loop
        // runs.
        for (const Ref<UiRect>& top : std::exchange(Due(), {})) {
            if (!top) continue;
            Run(*top, Along::X);
            Run(*top, Along::Y);
            // Only now, so that its own work does not queue it again.
            top->awaitsLayout = false;
        }
    }
}

SizeWish Layouts::WishOf(const UiRect& rect, Along axis) {
    SizeWish wish;
    // A layout outranks a drawable on the same object. With neither, the wish stays zero and only
    // a hint can raise it.
    if (const auto* layout = rect.GetEnabled<Layout>()) {
        wish = layout->Measure(ActiveChildren(rect), axis);
    } else if (const auto* drawable = rect.GetEnabled<Drawable>()) {
        wish.preferred = axis == Along::X ? drawable->PreferredWidth() : drawable->PreferredHeight();
    }
    const auto* hint = rect.GetEnabled<SizeHint>();
    return hint ? hint->Over(wish, axis) : wish;
}

}  // namespace ludo
