#include "board/effects/digit_pictures.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ludo::DigitPictures {
namespace {

constexpr int Columns = 5, Rows = 7;
/// Row by row from the top.
constexpr std::array<std::string_view, 6> DigitBits{
    "..#...##....#....#....#....#...###.", ".###.#...#....#...#...#...#...#####", ".###.#...#....#.###.....##...#.###.",
    "...#...##..#.#.#..#.#####...#....#.", "######....#....####.....#....#####.", ".###.#....#....####.#...##...#.###.",
};

constexpr float Margin = 0.14f * Size;
/// The radius of a dot, in cells.
constexpr float PlateDot = 0.86f, BloomDot = 1.35f;
constexpr int GlowReach = 8;
/// Where on a dot's slope the stroke's face and its rim begin.
constexpr float FaceLevel = 0.5f, RimLevel = 0.22f;
constexpr Color RimColor{0.12f, 0.08f, 0.04f};

/// A number for each pixel, rows from the bottom up.
using Field = std::vector<float>;

void StampDisc(Field& mask, Vec2 centre, Vec2 radius) {
    const Vec2i low = glm::max(Vec2i{glm::floor(centre - radius)}, 0);
    const Vec2i high = glm::min(Vec2i{glm::ceil(centre + radius)}, Size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            float& level = mask[y * Size + x];
            level = std::max(level, 1 - Length((Vec2{x, y} + 0.5f - centre) / radius));
        }
    }
}

/// Each dot is a cone, and they overlap into strokes.
Field PaintBits(std::string_view bits, float dot) {
    const Vec2 cell = (Size - 2 * Margin) / Vec2{Columns, Rows};
    Field mask(std::size_t{Size} * Size);
    for (int i = 0; i < Columns * Rows; ++i) {
        const Vec2 inGrid{i % Columns, Rows - 1 - i / Columns};
        if (bits[i] == '#') StampDisc(mask, Margin + cell * (inGrid + 0.5f), cell * dot);
    }
    return mask;
}

/// The strongest light that reaches each pixel from the mask. The margin is wider than the reach, so a shift of the
/// whole field wraps nothing round the edges.
Field Spread(const Field& mask) {
    constexpr int Border = GlowReach * (Size + 1);
    Field glow = mask;
    for (int dy = -GlowReach; dy <= GlowReach; ++dy) {
        for (int dx = -GlowReach; dx <= GlowReach; ++dx) {
            const float share = 1 - Length(Vec2{dx, dy}) / GlowReach;
            if (share <= 0) continue;
            const int shift = dy * Size + dx;
            for (int i = Border; i < Size * Size - Border; ++i) glow[i] = std::max(glow[i], mask[i + shift] * share);
        }
    }
    return glow;
}

/// All of a digit that does not depend on its colours.
struct Shape {
    explicit Shape(std::string_view bits)
        : stroke(PaintBits(bits, PlateDot)), glowAlpha(Spread(stroke)), bloomAlpha(PaintBits(bits, BloomDot)) {
        for (float& glow : glowAlpha) glow = glow >= 0.12f ? 0.9f * std::pow(glow, 1.2f) : 0;
        for (float& bloom : bloomAlpha) bloom = std::pow(bloom, 1.55f);
    }

    Field stroke;
    Field glowAlpha;
    Field bloomAlpha;
};

const Shape& ShapeOf(int value) {
    static const std::vector<Shape> shapes(DigitBits.begin(), DigitBits.end());
    return shapes[Clamp(value, 1, 6) - 1];
}

}  // namespace

void Prepare() {
    ShapeOf(1);
}

Bitmap BakeMask(int value, Color fill, Color glow) {
    const Shape& shape = ShapeOf(value);
    const Color light = Lerp(Color::White, fill, 0.35f);
    return Bitmap::Paint(Size, Size, [&](int x, int y) {
        const float level = shape.stroke[y * Size + x];
        if (level >= RimLevel) return Lerp(RimColor, light, InverseLerp(RimLevel, FaceLevel, level));
        const float alpha = shape.glowAlpha[y * Size + x];
        return alpha > 0 ? glow.WithAlpha(alpha) : Color::Clear;
    });
}

Bitmap BakeBloom(int value, Color tint) {
    const Shape& shape = ShapeOf(value);
    return Bitmap::Paint(Size, Size, [&](int x, int y) {
        const float alpha = shape.bloomAlpha[y * Size + x];
        return alpha > 0.01f ? tint * alpha : Color::Clear;
    });
}

}  // namespace ludo::DigitPictures
