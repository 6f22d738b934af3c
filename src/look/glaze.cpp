/*
 * Paints one glossy, bevelled sprite per corner radius and lays it over a plate as a tinted child;
 * glass cards are darkened by a translucent navy child instead. Both children move to first
 * sibling, so what the plate already carries stays on top.
 */
#include "look/glaze.h"

#include "look/painting.h"

namespace ludo::Kit {
namespace {

/// Light from above: pale towards the top and along the upper edge, dark along the lower one.
SpritePtr PaintGlaze(int radius) {
    constexpr float Bevel = 8;
    constexpr Color Shadow{0.3f, 0.1f, 0};
    const int size = 2 * radius + 48;
    const Vec2 half{static_cast<float>(size) / 2};
    const auto depthAt = [&](Vec2 p) { return -BoxDistance(p, half, half, static_cast<float>(radius)); };
    const auto paint = [&](Vec2 p) {
        const float depth = depthAt(p), height = p.y / static_cast<float>(size);
        // About 1 at the upper edge, -1 at the lower and 0 at the sides, so the rim gains 0.13
        // above and loses 0.97 below.
        const float upward = depth - depthAt(p + Vec2{0, 1});
        const float face = Lerp(0.12f, 0.7f, SmoothStep(InverseLerp(0.2f, 1, height)));
        const float light = face + (0.55f * upward - 0.42f) * Clamp01(1 - depth / Bevel);
        return (light > 0 ? Color::White : Shadow).WithAlpha(Clamp01(std::abs(light)) * Coverage(-depth, 0.5f));
    };
    return PaintSprite(size, paint, static_cast<float>(radius));
}

}  // namespace

void Glaze(UiObject plate, int radius, Color gloss) {
    static PaintOnce<int> glazes;
    const SpritePtr& glaze = glazes.Get(radius, [&] { return PaintGlaze(radius); });
    Plate(plate, "釉", Place::Fill(), {glaze, gloss}).Owner().SetAsFirstSibling();
}

void Deepen(UiObject glassCard) {
    constexpr int Rim = 5;
    // The radius shrinks with the inset, 22 - 5 = 17, which keeps the corners concentric.
    const Skin night = Skin::Rounded(EnamelCorner - Rim, {0.09f, 0.1f, 0.24f, 0.62f});
    Plate(glassCard, "夜色", Place::Fill(Rim), night).Owner().SetAsFirstSibling();
}

}  // namespace ludo::Kit
