/*
 * Samples, cuts, scales and flips pictures stored row after row in one array. Resized is built on
 * Sample, which takes fractions of the picture, so the same code serves shrinking and growing.
 */
#include "engine/core/bitmap.h"

#include <algorithm>

namespace ludo {

Color Bitmap::Sample(Vec2 uv) const {
    const Vec2 last{width - 1, height - 1};
    // Pixel centres lie at halves, hence the 0.5: in a picture 4 wide, u = 0.5 gives 1.5, an even
    // blend of pixels 1 and 2.
    const Vec2 at = glm::clamp(uv * Vec2{width, height} - 0.5f, Vec2{0}, last);
    const Vec2i low{at};
    // On the last column or row there is no next pixel, so the last one is blended with itself.
    const Vec2i high = glm::min(low + 1, Vec2i{last});
    const Vec2 share = at - Vec2{low};
    return Lerp(Lerp(Get(low.x, low.y), Get(high.x, low.y), share.x),
                Lerp(Get(low.x, high.y), Get(high.x, high.y), share.x), share.y);
}

Bitmap Bitmap::Cropped(int x, int y, int columns, int rows) const {
    Bitmap part{columns, rows};
    for (int row = 0; row < rows; ++row) {
        std::copy_n(pixels.begin() + (y + row) * width + x, columns, part.pixels.begin() + row * columns);
    }
    return part;
}

Bitmap Bitmap::Resized(int columns, int rows) const {
    // Rounded up so that no source pixel is skipped: 10 columns into 4 take 3 samples each, 4 into
    // 10 take one. Neither new side may be zero.
    const Vec2i samples{(width + columns - 1) / columns, (height + rows - 1) / rows};
    const Vec2 step = 1.f / Vec2{columns * samples.x, rows * samples.y};
    return Paint(columns, rows, [&](int x, int y) {
        Color sum = Color::Clear;
        for (int j = 0; j < samples.y; ++j) {
            for (int i = 0; i < samples.x; ++i) {
                sum = sum + Sample((Vec2{x * samples.x + i, y * samples.y + j} + 0.5f) * step);
            }
        }
        return sum * (1.f / (samples.x * samples.y));
    });
}

void Bitmap::FlipRows() {
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < height / 2; ++y) {
        const auto row = pixels.begin() + y * width;
        std::swap_ranges(row, row + width, pixels.begin() + (height - 1 - y) * width);
    }
}

}  // namespace ludo
