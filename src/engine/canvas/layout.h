#pragma once

#include <optional>
#include <span>

#include "engine/canvas/widget.h"
#include "engine/text/text_style.h"

/// Layouts place and size the active children of their object. They run once a frame, after the late updates, and only
/// where something has changed; Ui::LayOut runs them at once.
namespace ludo {

enum class Along { X, Y };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// What a rectangle asks for along one axis. Spare room is shared out in proportion to `flexible`.
struct SizeWish {
    float min = 0, preferred = 0, flexible = 0;
};

struct SizeHints {
    std::optional<float> minWidth, width, flexibleWidth;
    std::optional<float> minHeight, height, flexibleHeight;

    friend bool operator==(const SizeHints&, const SizeHints&) = default;
};

/// Overrides what its object's content asks of a layout: `SizeHint::Set(row, {.minHeight = 60, .height = 60})`.
class SizeHint final : public Widget {
public:
    /// Adds the component when the object has none.
    static void Set(UiObject object, SizeHints hints);

    SizeWish Over(SizeWish content, Along axis) const;

private:
    SizeHints hints;
};

/// Keeps its rectangle as high as its content (a layout or a label) prefers.
class HeightFitter final : public Widget {};

class Layout : public Widget {
public:
    virtual SizeWish Measure(std::span<UiRect* const> children, Along axis) const = 0;
    virtual void Arrange(std::span<UiRect* const> children, Along axis) const = 0;
};

struct StackOptions {
    float spacing = 0;
    Padding padding;
    Align align = Align::UpperLeft;
};

/// Children one after another along an axis, each as long as it prefers.
class StackLayout : public Layout {
public:
    SizeWish Measure(std::span<UiRect* const> children, Along axis) const override;
    void Arrange(std::span<UiRect* const> children, Along axis) const override;

protected:
    StackLayout(Along stackAxis, StackOptions stackOptions) : direction(stackAxis), options(stackOptions) {}

private:
    Along direction;
    StackOptions options;
};

/// Top to bottom, each child as wide as the column: `list.Add<ColumnLayout>(StackOptions{.spacing = 12})`.
class ColumnLayout final : public StackLayout {
public:
    explicit ColumnLayout(StackOptions stackOptions = {}) : StackLayout(Along::Y, stackOptions) {}
};

/// Left to right, each child as high as it prefers.
class RowLayout final : public StackLayout {
public:
    explicit RowLayout(StackOptions stackOptions = {}) : StackLayout(Along::X, stackOptions) {}
};

struct GridOptions {
    int columns = 1;
    Vec2 cell{100};
    Vec2 spacing{0};
    Padding padding;
    Align align = Align::UpperLeft;
};

/// Cells of one size, filled row by row.
class GridLayout final : public Layout {
public:
    explicit GridLayout(GridOptions gridOptions) : options(gridOptions) {}

    SizeWish Measure(std::span<UiRect* const> children, Along axis) const override;
    void Arrange(std::span<UiRect* const> children, Along axis) const override;

private:
    GridOptions options;
};

}  // namespace ludo
