/*
 * Paints the dock's sprites in code: each pixel's distance to a few simple shapes, negative
 * inside, becomes its alpha. A function-local static holds each sprite, so it is painted on the
 * first call and later calls return the same one.
 */
#include "guess/voice/voice_art.h"

#include <algorithm>

#include "look/painting.h"

namespace ludo::VoiceArt {
namespace {

constexpr float GlyphEdge = 0.75f;

}  // namespace

const SpritePtr& Circle() {
    static const SpritePtr sprite = PaintSprite(64, [](Vec2 p) {
        // The gold peaks on the ring of radius 28.8 and is gone 1.4 pixels to either side. It
        // lowers only green and blue, to about 0.88 and 0.54 at the peak.
        const float gold = 0.85f * Clamp01(1 - RingDistance(p, Vec2{32}, 28.8f) / 1.4f);
        return Color{1, 1 - 0.14f * gold, 1 - 0.54f * gold, Coverage(DiscDistance(p, Vec2{32}, 31))};
    });
    return sprite;
}

const SpritePtr& Microphone() {
    static const SpritePtr sprite = PaintMask(160, [](Vec2 p) {
        // The smaller of two distances joins the shapes into one outline.
        const float head = std::min(DiscDistance(p, {80, 104}, 28), BoxDistance(p, {80, 78}, {22, 36}, 11));
        const float stand = std::min(BoxDistance(p, {80, 42}, {6, 28}, 3), BoxDistance(p, {80, 28}, {36, 8}, 4));
        return Coverage(std::min(head, stand), GlyphEdge);
    });
    return sprite;
}

const SpritePtr& Horn() {
    static const SpritePtr sprite = PaintMask(128, [](Vec2 p) {
        constexpr float Throat = 46, Mouth = 82;
        // The cone opens from a half height of 14 at x = 46 to 28 at x = 82. The largest of the
        // three distances below keeps only what lies inside all its bounds.
        const float halfHeight = Lerp(14.f, 28, InverseLerp(Throat, Mouth, p.x));
        const float cone = std::max({Throat - p.x, p.x - Mouth, std::abs(p.y - 64) - halfHeight});
        return Coverage(std::min(BoxDistance(p, {34, 64}, {16, 22}, 6), cone), GlyphEdge);
    });
    return sprite;
}

const SpritePtr& Arc() {
    // The second factor cuts the ring down to its right side: nothing up to x = 16.5, full from
    // 34.5.
    static const SpritePtr sprite = PaintMask(
        96, [](Vec2 p) { return Clamp01(1 - RingDistance(p, {8, 48}, 34) / 7) * Clamp01((p.x - 16.5f) / 18); });
    return sprite;
}

const SpritePtr& Panel() {
    constexpr float Border = 40;
    static const SpritePtr sprite = PaintSprite(
        128,
        [](Vec2 p) {
            const float distance = BoxDistance(p, Vec2{64}, Vec2{64}, 36);
            // The rim is 1 at the card's edge and reaches 0 at 3.2 pixels inside it.
            const float rim = Clamp01(1 + distance / 3.2f);
            const Color color = Color{0.05f, 0.08f, 0.14f, 0.96f} + Color{0.93f, 0.74f, 0.28f, 0.04f} * rim;
            return color.WithAlpha(color.a * Coverage(distance));
        },
        Border);
    return sprite;
}

}  // namespace ludo::VoiceArt
