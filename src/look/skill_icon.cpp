/*
 * Finds a skill's colour and picture by its name, and supplies the disc and backpack sprites. When
 * the backpack has no picture, BackpackPixel paints one: it goes through the pouches and then the
 * studs, and the last shape that covers a pixel decides its colour.
 */
#include "look/skill_icon.h"

#include <algorithm>

#include "look/painting.h"
#include "look/pictures.h"

namespace ludo::LudoSkillIcon {
namespace {

struct SkillTint {
    std::string_view name;
    Color tint;
};

constexpr SkillTint Tints[] = {
    {"防打回", {0.18f, 0.42f, 1.0f}}, {"护航", {0.98f, 0.86f, 0.12f}}, {"反打", {0.92f, 0.18f, 0.22f}},
    {"再跳", {0.12f, 0.78f, 0.32f}},  {"借风", {0.05f, 0.82f, 0.88f}}, {"追打", {0.98f, 0.42f, 0.08f}},
    {"免六", {0.58f, 0.28f, 0.96f}},  {"稳进", {0.96f, 0.22f, 0.62f}},
};
constexpr Color UnknownTint{0.75f, 0.75f, 0.75f};

/// A rounded box of the painted backpack, lit from the upper left.
struct Pouch {
    Vec2 min, max;
    float radius;
    Color dark, lit;

    // Covers the points within `radius` of the box shrunk by `radius`, which rounds the corners.
    // For the base that inner box is 50..110 by 40..56, so the corner pixel (28, 18), about 30
    // away, stays out.
    bool Covers(Vec2 pixel) const {
        // The handle's vertical bounds come to 134 and 132. std::clamp does not permit such a
        // pair, so it cannot stand in for Clamp here.
        const Vec2 centre = pixel + 0.5f;
        // The handle is lower than its two corners, so the bounds can be inverted.
        const Vec2 nearest{Clamp(centre.x, min.x + radius, max.x - radius),
                           Clamp(centre.y, min.y + radius, max.y - radius)};
        return Rect::FromCorners(min, max + 1.f).Contains(pixel) && Length(centre - nearest) <= radius;
    }

    Color At(Vec2 pixel) const {
        // A clear pouch is a hole. Without this return the highlight below would leave a white
        // gleam in it.
        if (dark == Color::Clear) return Color::Clear;
        const Vec2 at = (pixel - min) / (max - min);
        // The share of `lit` runs from 0.22 at the lower right to 1.04 at the upper left.
        const Color body = Lerp(dark, lit, 0.22f + 0.62f * at.y + 0.2f * (1 - at.x));
        // A soft white spot, 28% across and 78% up, that covers at most 0.55 of the body colour.
        return Lerp(body, Color::White, 0.55f * std::exp(-(18 * Square(at.y - 0.78f) + 14 * Square(at.x - 0.28f))));
    }
};

/// A disc of the painted backpack, lit from above.
struct Stud {
    Vec2 centre;
    float radius;
    Color dark, lit;

    // Unlike Pouch, this measures from the whole pixel number without adding a half, so the disc
    // is symmetric about its centre pixel.
    bool Covers(Vec2 pixel) const { return SqrLength(pixel - centre) <= Square(radius); }
    // The share of `lit` rises from 0.3 at the lowest point to 1 at the highest.
    Color At(Vec2 pixel) const { return Lerp(dark, lit, 0.3f + 0.35f * ((pixel.y - centre.y) / radius + 1)); }
};

constexpr Color Leather{0.28f, 0.12f, 0.05f};
constexpr Color SideDark{0.22f, 0.38f, 0.72f};
constexpr Color SideLit{0.55f, 0.74f, 1.0f};

/// From back to front.
constexpr Pouch Pouches[] = {
    {{28, 18}, {132, 78}, 22, Leather, Leather},                              // base
    {{18, 36}, {46, 108}, 12, SideDark, SideLit},                             // left pocket
    {{114, 36}, {142, 108}, 12, SideDark, SideLit},                           // right pocket
    {{34, 28}, {126, 104}, 26, {0.78f, 0.32f, 0.08f}, {1.0f, 0.78f, 0.32f}},  // body
    {{30, 78}, {130, 128}, 22, {0.62f, 0.22f, 0.06f}, {1.0f, 0.62f, 0.22f}},  // flap
    {{58, 118}, {102, 148}, 16, Leather, {0.55f, 0.28f, 0.10f}},              // handle
    {{66, 124}, {94, 142}, 10, Color::Clear, Color::Clear},                   // the hole in the handle
    {{48, 40}, {112, 72}, 14, {0.92f, 0.48f, 0.12f}, {1.0f, 0.90f, 0.50f}},   // front pocket
};

constexpr Stud Studs[] = {
    {{80, 56}, 11, {0.95f, 0.72f, 0.16f}, {1.0f, 0.96f, 0.70f}},  // button
    {{76, 60}, 4, Color::White, Color::White},                    // its glint
};

Color BackpackPixel(Vec2 p) {
    // The shapes are laid out in whole pixel numbers; Pouch adds the half for the pixel's centre
    // itself.
    const Vec2 pixel = glm::floor(p);
    Color color = Color::Clear;
    // A covering shape replaces the colour outright, without blending. That is how the clear pouch
    // cuts through the handle, and why it must come after it.
    const auto lay = [&](const auto& shape) {
        if (shape.Covers(pixel)) color = shape.At(pixel);
    };
    std::ranges::for_each(Pouches, lay);
    std::ranges::for_each(Studs, lay);
    return color;
}

}  // namespace

Color Tint(std::string_view name) {
    const SkillTint* found = std::ranges::find(Tints, name, &SkillTint::name);
    return found == std::end(Tints) ? UnknownTint : found->tint;
}

TexturePtr Picture(std::string_view name) {
    // Tested before the name becomes part of a file name: "护航" asks for "skill-护航", while "a/b"
    // asks for nothing.
    const bool plain = name.find_first_of("/\\") == name.npos && name.find("..") == name.npos;
    return plain ? LudoHomeArt::Named("skill-" + std::string{name}) : nullptr;
}

const SpritePtr& Disc() {
    return Shapes::Disc();
}

const SpritePtr& Backpack() {
    // The choice is made once, at the first call; a picture that turns up later is not used.
    static const SpritePtr sprite = [] {
        const SpritePtr picture = LudoHomeArt::NamedSprite("icon-bag");
        return picture ? picture : PaintSprite(160, BackpackPixel);
    }();
    return sprite;
}

}  // namespace ludo::LudoSkillIcon
