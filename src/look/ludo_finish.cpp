/*
 * Supplies the theme's plates as sprites that are painted on first use and then shared, and puts
 * them on images. Glass takes a detour: ClearGlass, AmberGlass and BlueGlass return tiny markers
 * that stand for a kind of glass, and Apply recognises a marker and shows either GlassCaps or a
 * painted substitute. A marker set on an image without Apply would be nearly invisible.
 */
#include "look/ludo_finish.h"

#include "engine/canvas/image.h"
#include "look/glass_caps.h"
#include "look/painting.h"
#include "look/plate_painters.h"
#include "look/seat_style.h"

namespace ludo::LudoFinish {
namespace {

using PlatePainters::Enamel;
using PlatePainters::Jewel;
using PlatePainters::Paint;
using PlatePainters::TintedGlass;

constexpr Color GoldTop{0.965f, 0.773f, 0.267f};
constexpr Color GoldLow{0.878f, 0.627f, 0.165f};
constexpr Color GoldLip{0.722f, 0.431f, 0.071f};
constexpr Color GoldLine{0.42f, 0.227f, 0.031f};
constexpr Color Shine{1, 0.898f, 0.541f};
constexpr Color NavyTop{0.122f, 0.247f, 0.451f};
constexpr Color NavyLow{0.071f, 0.165f, 0.322f};
constexpr Color NavyLip{0.039f, 0.106f, 0.22f};
constexpr Color NavyShine{0.78f, 0.88f, 1};

constexpr Enamel NavyPlate{NavyTop, NavyLow, NavyLip, NavyLip.Shaded(0.7f), NavyShine};
constexpr Enamel NavyKey{NavyTop, NavyLow, NavyLip, NavyLip.Shaded(0.65f), NavyShine};
constexpr Enamel GoldKey{GoldTop, GoldLow, GoldLip, GoldLine, Shine};
constexpr Enamel GreenKey{.upper = {0.18f, 0.62f, 0.36f},
                          .lower = {0.08f, 0.40f, 0.22f},
                          .lip = {0.04f, 0.22f, 0.12f},
                          .line = {0.02f, 0.10f, 0.05f},
                          .shine = {0.82f, 1, 0.88f}};
constexpr Jewel BlueJewel{.deep = {0.06f, 0.18f, 0.48f}, .mid = {0.13f, 0.34f, 0.72f}, .hot = {0.40f, 0.64f, 0.92f}};

/// A colour of glass: the marker that stands for it, and its painted plate once that has been needed.
struct GlassKind {
    std::string_view key;
    TintedGlass look;
    // Almost clear, with an alpha of 0.01. It serves by its identity, so each kind needs a marker
    // of its own.
    SpritePtr marker = PaintMask(4, [](Vec2) { return 0.01f; });
    SpritePtr painted;
};

// Indices into GlassKinds, whose entries must keep this order.
enum { Dark, Gold, Blue };

std::array<GlassKind, 3>& GlassKinds() {
    // Being local, it paints the markers on the first call and not during static initialisation.
    // The array stays in place, so references to its sprites remain valid.
    static std::array<GlassKind, 3> kinds{{
        {"dark", {{0.05f, 0.07f, 0.11f}, {0.78f, 0.86f, 0.96f}, 0.62f}},
        {"gold", {{0.93f, 0.66f, 0.18f}, {1, 0.94f, 0.70f}, 0.72f}},
        {"blue", {{0.10f, 0.36f, 0.90f}, {0.72f, 0.86f, 1}, 0.70f}},
    }};
    return kinds;
}

// Compares the handle, not the picture, and gives null for a sprite that is no marker. The result
// is mutable so that Apply can store the painted plate in it.
GlassKind* FindGlass(const SpritePtr& sprite) {
    const auto found = std::ranges::find(GlassKinds(), sprite, &GlassKind::marker);
    return found == GlassKinds().end() ? nullptr : &*found;
}

}  // namespace

const SpritePtr& Glass() {
    static const SpritePtr sprite = Paint(NavyPlate);
    return sprite;
}

const SpritePtr& NightOff() {
    static const SpritePtr sprite = Paint(NavyKey);
    return sprite;
}

const SpritePtr& NightOn() {
    static const SpritePtr sprite = Paint(GoldKey);
    return sprite;
}

const SpritePtr& ReadyGreen() {
    static const SpritePtr sprite = Paint(GreenKey);
    return sprite;
}

const SpritePtr& SeatGlass() {
    static const SpritePtr sprite = PlatePainters::Card();
    return sprite;
}

const SpritePtr& Metal() {
    static const SpritePtr sprite = PlatePainters::Metal();
    return sprite;
}

const SpritePtr& Sapphire() {
    static const SpritePtr sprite = Paint(BlueJewel);
    return sprite;
}

const SpritePtr& Primary() {
    return NightOn();
}

const SpritePtr& Gem(int seat) {
    static PaintOnce<int> gems;
    // Clamped before the lookup, so that the index stays within four seats and outliers share an
    // orb: -1 gives seat 0, and 7 gives seat 3.
    const int held = Clamp(seat, 0, 3);
    return gems.Get(held, [&] { return PlatePainters::Orb(SeatStyle::SeatInk[held]); });
}

const SpritePtr& ClearGlass() {
    return GlassKinds()[Dark].marker;
}

const SpritePtr& AmberGlass() {
    return GlassKinds()[Gold].marker;
}

const SpritePtr& BlueGlass() {
    return GlassKinds()[Blue].marker;
}

std::optional<std::string_view> GlassKey(const SpritePtr& sprite) {
    const GlassKind* glass = FindGlass(sprite);
    return glass ? std::optional{glass->key} : std::nullopt;
}

void Apply(Image& image, const SpritePtr& sprite) {
    if (!sprite) return;
    GlassKind* glass = FindGlass(sprite);
    if (glass && GlassCaps::Available(glass->key)) {
        // The image stays to take the taps, but only the caps are seen.
        image.SetSprite(sprite).SetSliced(false).SetColor(Color::White.WithAlpha(0));
        image.Owner().GetOrAdd<GlassCaps>().Show(glass->key);
        return;
    }

    // Reached by ordinary sprites and by glass whose caps are unavailable; an earlier glass look
    // may have left caps behind.
    GlassCaps::TakeOff(image.Owner());
    // Painted at most once per kind, and only when its caps cannot be shown.
    if (glass && !glass->painted) glass->painted = Paint(glass->look);
    // Opaque white undoes the zero alpha that the caps branch leaves on an image.
    image.SetSprite(glass ? glass->painted : sprite).SetSliced().SetTexelsPerUnit(1).SetColor(Color::White);
}

}  // namespace ludo::LudoFinish
