/*
 * Distance functions measure how far a pixel's centre lies from a shape, Coverage turns that into
 * alpha, and the results are baked into white 128-pixel pictures. Each function in Shapes keeps
 * its pictures in a static, by parameter where it has one, so later calls return the same object.
 */
#include "look/painting.h"

namespace ludo {

float BoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius) {
    // `q` is measured from the box shrunk by the corner radius, which is taken off again at the
    // end. With half size 64 and radius 20, the centre gives -44 - 20 = -64.
    const Vec2 q = glm::abs(p - centre) - halfSize + cornerRadius;
    return std::min(std::max(q.x, q.y), 0.f) + Length(glm::max(q, 0.f)) - cornerRadius;
}

float DiscDistance(Vec2 p, Vec2 centre, float radius) {
    return Length(p - centre) - radius;
}

float RingDistance(Vec2 p, Vec2 centre, float radius) {
    return std::abs(DiscDistance(p, centre, radius));
}

float SegmentDistance(Vec2 p, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The dot product over the squared length is the share of the way to the nearest point. From
    // (0, 0) to (10, 0), the point (4, 3) gives 0.4 and a distance of 3.
    return Length(p - Lerp(from, to, InverseLerp(0, SqrLength(along), glm::dot(p - from, along))));
}

namespace Shapes {
namespace {

constexpr int Size = 128;
constexpr float Half = Size / 2.f;
constexpr Vec2 Centre{Half};

/// 1 at the centre, 0 from the sprite's edge on.
float Nearness(Vec2 p) {
    return Clamp01(1 - Length(p - Centre) / Half);
}

}  // namespace

const SpritePtr& Rounded(int radius) {
    static PaintOnce<int> sprites;
    return sprites.Get(radius, [corner = static_cast<float>(radius)] {
        return PaintMask(Size, [&](Vec2 p) { return Coverage(BoxDistance(p, Centre, Vec2{Half}, corner)); }, corner);
    });
}

const SpritePtr& Disc() {
    static const SpritePtr sprite = PaintMask(Size, [](Vec2 p) { return Coverage(DiscDistance(p, Centre, Half - 1)); });
    return sprite;
}

const SpritePtr& Ring(float thickness) {
    static PaintOnce<float> sprites;
    // Half the line's width in pixels. A thickness of 0.25 gives 8, so the line is centred on
    // radius 55 and spans 47 to 63.
    return sprites.Get(thickness, [halfLine = thickness * Half / 2] {
        return PaintMask(Size,
                         [&](Vec2 p) { return Coverage(RingDistance(p, Centre, Half - 1 - halfLine) - halfLine); });
    });
}

const SpritePtr& SoftDisc(float power) {
    static PaintOnce<float> sprites;
    return sprites.Get(power, [&] { return PaintMask(Size, [&](Vec2 p) { return std::pow(Nearness(p), power); }); });
}

const SpritePtr& LampCore() {
    constexpr float GlowWidth = 0.38f;
    // Nearness is at least 0.38 within about 40 pixels of the centre, which makes the solid core;
    // beyond that the square falls to 0 at the edge.
    static const SpritePtr sprite = PaintMask(Size, [](Vec2 p) { return Square(Clamp01(Nearness(p) / GlowWidth)); });
    return sprite;
}

const TexturePtr& Halo(float power) {
    static PaintOnce<float, TexturePtr> textures;
    const auto pixel = [&](int x, int y) { return Color::White * std::pow(Nearness(Vec2{x, y} + 0.5f), power); };
    return textures.Get(power, [&] { return Texture::Paint(Size, Size, pixel, {.mipmaps = false}); });
}

}  // namespace Shapes
}  // namespace ludo
