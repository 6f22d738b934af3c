#pragma once

#include <map>

#include "engine/render/sprite.h"

/// Small sprites painted in code. Paint one once, on first use:
///
///     const SpritePtr& Badge() {
///         static const SpritePtr sprite = PaintMask(48, [](Vec2 p) { return Coverage(DiscDistance(p, Vec2{24}, 23));
///         }); return sprite;
///     }
namespace ludo {

// Distances from the point `p` to a shape: negative inside it. std::min of two distances is the union of their shapes.

float BoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius);
float DiscDistance(Vec2 p, Vec2 centre, float radius);
/// To the circle's line, so never negative.
float RingDistance(Vec2 p, Vec2 centre, float radius);
float SegmentDistance(Vec2 p, Vec2 from, Vec2 to);

constexpr float Square(float value) {
    return value * value;
}

/// How much of a pixel at `distance` from a shape is covered by it; `edge` is the answer on the outline itself.
constexpr float Coverage(float distance, float edge = 0.8f) {
    return Clamp01(edge - distance);
}

/// A square sprite whose pixels are the Color `paint(p)`, with `p` the pixel's centre counted from the bottom left.
/// A `border` makes it nine-slice.
template <class Painter>
SpritePtr PaintSprite(int size, Painter&& paint, float border = 0) {
    const auto pixel = [&](int x, int y) { return paint(Vec2{x, y} + 0.5f); };
    return Sprite::Create(Texture::Paint(size, size, pixel), Border::All(border));
}

/// A white sprite, to be tinted by its image, whose alpha is the number `alpha(p)`.
template <class Painter>
SpritePtr PaintMask(int size, Painter&& alpha, float border = 0) {
    return PaintSprite(size, [&](Vec2 p) { return Color::White.WithAlpha(alpha(p)); }, border);
}

/// Keeps a family of sprites or textures, each made when it is first asked for. One that came out as none is tried
/// again.
template <class Key, class Value = SpritePtr>
class PaintOnce {
public:
    template <class Make>
    const Value& Get(const Key& key, Make&& make) {
        Value& kept = made[key];
        if (!kept) kept = make();
        return kept;
    }

private:
    std::map<Key, Value> made;
};

/// White shapes that many screens use, each painted once.
namespace Shapes {

/// A nine-slice rectangle whose corners have `radius` (at most 63) canvas units at any size.
const SpritePtr& Rounded(int radius);
/// A disc with a crisp edge.
const SpritePtr& Disc();
/// A circle whose line is `thickness` of its radius wide.
const SpritePtr& Ring(float thickness);
/// A glow that falls from the centre to nothing at the edge, the faster the higher `power` is.
const SpritePtr& SoftDisc(float power = 1.85f);
/// A lit lamp: a solid core in a short glow.
const SpritePtr& LampCore();
/// SoftDisc for adding light to the scene: its colour fades with its alpha.
const TexturePtr& Halo(float power);

}  // namespace Shapes

}  // namespace ludo
