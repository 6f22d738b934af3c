/*
 * Looks up pictures by name, first among the resources and then as PNG files in the profile's data
 * folder, and keeps what it finds. The functions for particular pictures pass fixed names to
 * Named, so a picture that is not found is looked for again at the next call. Coin alone needs no
 * file, as it is computed pixel by pixel.
 */
#include "look/pictures.h"

#include "engine/platform/files.h"
#include "engine/platform/user_profile.h"
#include "look/ludo_lang.h"
#include "look/painting.h"

namespace ludo {

namespace LudoHomeArt {
namespace {

TexturePtr Load(const std::string& name) {
    const std::string resource = "DuviduZazud/" + name;
    if (TexturePtr shipped = Texture::Load(resource)) return shipped;

    // No name may lead out of the folder.
    if (name.find("..") != name.npos) return nullptr;
    const auto bytes = ReadFile(UserProfile::DataFolder() / "Resources" / (resource + ".png"));
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

// Distances are in coin radii of 62.5 pixels. The layers go on in order: metal, highlight,
// engraved ring and dark rim, each blended over the ones before.
Color CoinPixel(Vec2 p) {
    constexpr Vec2 Centre{64};
    constexpr Vec2 Highlight = Centre + Vec2{-17.5f, 21.25f};
    const float r = Length(p - Centre) / 62.5f;
    if (r > 1) return Color::Clear;

    // Full at 0.76 of the radius and gone at 0.69 and 0.83, about 4.4 pixels to either side.
    const float engravedRing = Clamp01(1 - std::abs(r - 0.76f) / 0.07f);
    Color c = Lerp(Color{0.42f, 0.28f, 0.08f}, {0.98f, 0.82f, 0.40f}, 1.08f - r);
    c = Lerp(c, Color::White, 0.8f * std::exp(-SqrLength(p - Highlight) / 390.625f));
    c = Lerp(c, {1, 0.93f, 0.72f}, 0.4f * engravedRing);
    c = Lerp(c, {0.32f, 0.20f, 0.06f}, InverseLerp(0.86f, 1, r));
    // Opaque up to 11/12 of the radius, then fading to nothing over the last 5.2 pixels, which
    // smooths the outline.
    return c.WithAlpha(Clamp01(12 * (1 - r)));
}

}  // namespace

TexturePtr Named(std::string_view name) {
    static PaintOnce<std::string, TexturePtr> named;
    // Returns before the map is touched, so an empty name gets no entry and no lookup.
    if (name.empty()) return nullptr;
    const std::string key{name};
    return named.Get(key, [&] { return Load(key); });
}

SpritePtr NamedSprite(std::string_view name) {
    static PaintOnce<std::string> sprites;
    return sprites.Get(std::string{name}, [&] { return Sprite::Create(Named(name)); });
}

TexturePtr Sea() {
    return Named("home-sea");
}

TexturePtr LobbyBoard() {
    return Named("lobby-board");
}

const SpritePtr& Coin() {
    static const SpritePtr sprite = PaintSprite(128, CoinPixel);
    return sprite;
}

}  // namespace LudoHomeArt

namespace LudoLoginArt {

using LudoHomeArt::Named;

TexturePtr Title() {
    // The language is read at each call and the choice is not kept, so a screen has to ask again
    // after the language has changed. Without the brand picture for that language, the common
    // title takes its place.
    const TexturePtr brand = Named(LudoLang::Chinese() ? "brand/zh" : "brand/en");
    return brand ? brand : Named("login-title-3d");
}

TexturePtr Bg() {
    return Named("login-bg");
}

TexturePtr Hamster() {
    return Named("login-hamster");
}

TexturePtr Rabbit() {
    return Named("login-rabbit");
}

TexturePtr Fox() {
    return Named("login-fox");
}

TexturePtr Frog() {
    return Named("login-frog");
}

TexturePtr Prop() {
    return Named("login-prop");
}

TexturePtr Ring() {
    return Named("login-ring");
}

TexturePtr Spark() {
    return Named("login-spark");
}

TexturePtr Star() {
    return Named("login-star");
}

TexturePtr Streak() {
    return Named("login-streak");
}

TexturePtr GlassButton() {
    return Named("glass-button");
}

}  // namespace LudoLoginArt
}  // namespace ludo
