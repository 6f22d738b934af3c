#pragma once

#include <vector>

#include "engine/core/math.h"

namespace ludo {

/// A picture in memory: 8-bit sRGB with straight alpha, rows from the bottom up.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color32 fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    /// A picture whose pixel (x, y) is the Color `paint(x, y)`.
    template <class Painter>
    static Bitmap Paint(int columns, int rows, Painter&& paint) {
        Bitmap bitmap{columns, rows};
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) bitmap.Set(x, y, paint(x, y));
        }
        return bitmap;
    }

    bool Empty() const { return pixels.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color Get(int x, int y) const { return At(x, y).ToColor(); }
    void Set(int x, int y, Color color) { At(x, y) = Color32::From(color); }

    /// The bilinear colour at `uv` (0..1), with the edges clamped.
    Color Sample(Vec2 uv) const;
    /// The part that starts at (x, y); it must lie inside.
    Bitmap Cropped(int x, int y, int columns, int rows) const;
    /// Shrinking averages all the pixels that fall together; growing is bilinear.
    Bitmap Resized(int columns, int rows) const;
    void FlipRows();
};

}  // namespace ludo
