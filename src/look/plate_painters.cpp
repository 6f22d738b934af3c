#include "look/plate_painters.h"

#include "look/painting.h"

namespace ludo::PlatePainters {
namespace {

constexpr Color GoldDark{0.478f, 0.333f, 0.094f};
constexpr Color GoldMid{0.788f, 0.592f, 0.227f};
constexpr Color GoldHot{0.953f, 0.851f, 0.541f};

constexpr int KeySize = 96;
constexpr float KeyRadius = 22;
constexpr float PillRadius = 30;
/// The outer pixels of a key carry its gold rim and nothing else.
constexpr float RimDepth = 6.2f;

/// A pixel of a plate.
struct Spot {
    float x, y;   ///< 0..1 from the bottom left.
    float depth;  ///< Pixels inside the outline.

    /// 0 up to the height `from`, 1 at the top edge.
    float Above(float from) const { return InverseLerp(from, 1, y); }
    /// 0 down to the height `from`, 1 at the bottom edge.
    float Below(float from) const { return InverseLerp(from, 0, y); }
    /// 1 on the line `inside` pixels within the outline, 0 from `reach` pixels beside it.
    float Band(float inside, float reach) const { return Clamp01(1 - std::abs(depth - inside) / reach); }
};

/// A nine-slice rounded square of the colours `paint(spot)`, with a soft outline.
template <class Painter>
SpritePtr Bake(int size, float radius, Painter paint) {
    const Vec2 half{size / 2.f};
    const auto pixel = [&](Vec2 p) {
        const float distance = BoxDistance(p, half, half, radius);
        const float coverage = Clamp01(0.9f - 1.4f * distance);
        if (coverage <= 0.001f) return Color::Clear;
        const Color color = paint(Spot{p.x / size, p.y / size, -distance});
        return color.WithAlpha(color.a * coverage);
    };
    return PaintSprite(size, pixel, radius);
}

/// A gold band centred `outer` pixels inside the edge and a thin bright line at `inner`, lit from the upper left.
Color GoldRim(Color c, Spot at, float outer, float inner) {
    const float light = 0.42f * (1 - at.x) + 0.55f * at.y + 0.12f;
    c = Lerp(c, Lerp(GoldDark, GoldMid, light), at.Band(outer, outer));
    return Lerp(c, Lerp(GoldMid, GoldHot, light), at.Band(inner, 1.25f));
}

/// A key's body, shaded from `lower` up to `upper` and gold-rimmed; `dress(colour, spot)` finishes it within the rim.
template <class Dress>
SpritePtr RimmedKey(Color lower, Color upper, Dress dress) {
    return Bake(KeySize, KeyRadius, [&](Spot at) {
        const Color body = Lerp(lower, upper, 0.2f + 0.58f * SmoothStep(at.y));
        return GoldRim(at.depth > RimDepth ? dress(body, at) : body, at, 1.5f, 4.2f);
    });
}

float Gloss(Spot at) {
    return 0.55f * Square(at.Above(0.78f));
}

}  // namespace

SpritePtr Paint(const Enamel& enamel) {
    return RimmedKey(enamel.lower, enamel.upper, [&](Color c, Spot at) {
        c = Lerp(c, enamel.shine, Gloss(at) * Clamp01(1.08f - 0.5f * at.x));
        c = Lerp(c, enamel.lip, at.Below(0.16f));
        return Lerp(c, enamel.line, at.Below(0.05f));
    });
}

SpritePtr Paint(const Jewel& jewel) {
    return RimmedKey(jewel.deep, jewel.mid, [&](Color c, Spot at) {
        c = Lerp(c, jewel.hot, Gloss(at) * Clamp01(1.05f - 0.4f * at.x));
        return Lerp(c, jewel.deep, at.Below(0.16f));
    });
}

SpritePtr Paint(const TintedGlass& glass) {
    return Bake(KeySize, PillRadius, [&](Spot at) {
        const float edge = 1 - Clamp01(at.depth / 16);
        Color c = Lerp(glass.tint.Shaded(0.62f), glass.tint, 0.22f + 0.56f * SmoothStep(at.y));
        c = Lerp(c, glass.shine, 0.7f * Square(at.Above(0.58f)));
        c = Lerp(c, glass.shine, 0.92f * Square(edge));
        c = Lerp(c, glass.tint.Shaded(0.4f), 0.35f * edge * at.Below(0.28f));
        return c.WithAlpha(Lerp(glass.bodyAlpha, 1, 0.55f * edge));
    });
}

SpritePtr Card() {
    return Bake(160, 28, [](Spot at) {
        const bool body = at.depth > 8;
        Color c = Lerp(Color{0.043f, 0.118f, 0.239f}, {0.080f, 0.160f, 0.300f}, 0.4f * at.Above(0.45f));
        if (body) c = Lerp(c, {0.85f, 0.91f, 0.98f}, 0.4f * at.Above(0.94f));
        return GoldRim(c, at, 2.2f, 6).WithAlpha(body ? 0.85f : 1);
    });
}

SpritePtr Metal() {
    return Bake(KeySize, PillRadius, [](Spot at) {
        Color c = Lerp(Color{0.64f, 0.52f, 0.36f}, {0.78f, 0.66f, 0.50f}, 0.28f + 0.44f * SmoothStep(at.y));
        c = Lerp(c, {0.96f, 0.84f, 0.66f}, Square(at.Above(0.72f)));
        c = Lerp(c, {0.86f, 0.72f, 0.52f}, 0.45f * Square(at.Below(0.28f)));
        return Lerp(c, {0.46f, 0.34f, 0.16f}, 0.22f * at.Band(1.2f, 2.4f));
    });
}

SpritePtr Orb(Color ink) {
    constexpr Vec2 Centre{24};
    constexpr Vec2 Highlight = Centre + Vec2{-6.3f, 7.2f};
    return PaintSprite(48, [&](Vec2 p) {
        const float r = Length(p - Centre) / 22.5f;
        if (r > 1) return Color::Clear;
        Color c = Lerp(ink.Shaded(0.45f), ink, 1.15f - r);
        c = Lerp(c, Color::White, 0.9f * std::exp(-SqrLength(p - Highlight) / 40.5f));
        c = Lerp(c, Color::White, 0.35f * InverseLerp(0.78f, 1, r));
        return c.WithAlpha(Clamp01(8 * (1 - r)));
    });
}

}  // namespace ludo::PlatePainters
