/*
 * Keeps one canvas on which the lobby's pages take turns over a shared backdrop. `Show` goes
 * through `NewPage`, which removes the old page, sets the backdrop and returns an empty object for
 * the new one. `FitLobby` then compares the canvas with the size and language of the last layout,
 * and asks the page to refit when they differ. A board gets the screen through `Hide`, and the
 * next `NewPage` or `ClearPage` turns the canvas on again.
 */
#include "lobby/lobby_shell.h"

#include "lobby/lobby_widgets.h"
#include "look/glaze.h"
#include "look/ludo_lang.h"
#include "look/painting.h"
#include "look/pictures.h"
#include "look/screen_fit.h"

namespace ludo {
namespace {

constexpr int CanvasOrder = 60;
constexpr Color BaseColor{0.05f, 0.07f, 0.11f};
constexpr Color HeadShadeColor{0.04f, 0.05f, 0.16f, 0.85f};
constexpr float RefitDistance = 8;
constexpr double FlashSeconds = 1.6;

// Painted once and kept. The mask is clear at y 0, half opaque at 22.4 of 64 and fully opaque from
// 44.8, so the shade grows towards the top of the screen.
const SpritePtr& FadeDown() {
    constexpr int Size = 64;
    static const SpritePtr sprite = PaintMask(Size, [](Vec2 p) { return glm::smoothstep(0.f, 0.7f, p.y / Size); });
    return sprite;
}

// Runs on the banner itself, so a banner that is removed early takes its timer with it and cannot
// remove its successor.
Task Expire(Ref<Object> banner) {
    co_await RealSeconds(FlashSeconds);
    banner->Destroy();
}

/// A banner's timer stops while the canvas is hidden, so it must not be there when the canvas comes back.
void RemoveFlash(Object& root) {
    if (Object* banner = root.Find("已复制")) banner->Destroy();
}

}  // namespace

LobbyShell::LobbyShell(Object& parent) : canvas(Kit::Screen(&parent, "大厅画布", CanvasOrder)) {
    // The base colour stays visible behind the page when no picture could be loaded and `NewPage`
    // disables the picture.
    Image& base = Kit::Card(*canvas, "底", Place::Fill(), BaseColor);
    picture = Kit::Picture(base, "夜海", Place::Fill(), nullptr);
    headShade = Kit::Plate(*picture, "夜色", Place::Box(0, 0.55f, 1, 1), Skin::Art(FadeDown(), HeadShadeColor));
    page = Kit::Node(*canvas, "页");
}

Object& LobbyShell::NewPage(Backdrop backdrop) {
    ClearPage();
    const PageFrame frame = Frame();
    // Noted before the page is built, so that the next `FitLobby` does not refit a page that has
    // just been laid out.
    lobbyLaid = {frame.width, frame.height};
    laidLanguage = LudoLang::Code();

    const bool arrival = backdrop == Backdrop::Arrival;
    TexturePtr texture = LudoHomeArt::Named(arrival ? "Riziviraz/Arrival" : "Riziviraz/Hall");
    if (!texture) texture = LudoHomeArt::Sea();
    picture->SetEnabled(texture != nullptr);
    LobbyKit::Cover(picture->SetTexture(std::move(texture)));
    // In the hall the picture ends below the top bar. At 1280 by 720 without side insets the bar
    // is 85.68 high, so the picture reaches up to 0.881 of the height.
    Put(*picture, Place::Box(0, 0, 1, arrival ? 1 : 1 - frame.Bar() / frame.height));
    headShade->SetVisible(!arrival);

    return Kit::Node(*page, "内容").Owner();
}

void LobbyShell::ClearPage() {
    Root().SetActive(true);
    if (!current) return;
    // Destruction waits for the end of the frame; this stops the page's tasks at once.
    current->SetVisible(false);
    current->Owner().Destroy();
    current = nullptr;
}

void LobbyShell::Hide() {
    ClearPage();
    RemoveFlash(Root());
    // Must come after `ClearPage`, which switches the canvas on.
    Root().SetActive(false);
}

void LobbyShell::FitLobby() {
    if (!current) return;
    const PageFrame frame = Frame();
    const Vec2 size{frame.width, frame.height};
    // Compared with the last layout and not with the last frame, so slow changes add up: two steps
    // of 5 units are ignored at 5 and refit at 10.
    if (glm::distance(size, lobbyLaid) < RefitDistance && laidLanguage == LudoLang::Code()) return;
    lobbyLaid = size;
    laidLanguage = LudoLang::Code();
    current->Refit();
}

PageFrame LobbyShell::Frame() const {
    const LudoSideFit fit = LudoUiFit::Measure(*page);
    return {fit.canvasW, fit.canvasH, fit.safeLeft, fit.safeRight};
}

void LobbyShell::Remark(std::string_view message) {
    if (Label* note = current ? current->Note() : nullptr) {
        note->SetText(message);
    } else {
        FlashLine(message);
    }
}

void LobbyShell::Complain(std::string_view message, float rise) {
    if (!current) return;
    const PageFrame frame = Frame();
    constexpr float Height = 34, Pad = 16;
    Image& plate = Kit::Plate(*current, "拒绝", {}, Skin::Rounded(16, BaseColor.WithAlpha(0.9f)));
    const Label& line = Kit::Text(plate, message, Place::Fill(), {.size = 22, .color = RefusalInk, .overflow = true});
    Put(plate,
        Place::At(frame.safeLeft + 48, frame.height - rise, line.PreferredWidth(), Height).Inset(-Pad, -4, -Pad, -4));
}

void LobbyShell::FlashLine(std::string_view message) {
    // On a hidden canvas the banner's timer would not run, so the message is dropped.
    if (!Root().ActiveSelf()) return;
    RemoveFlash(Root());
    Image& banner = Kit::Plate(Root(), "已复制", Place::Pin(Anchor::Top, {0, -28}, {560, 72}), LudoFinish::NightOn());
    Kit::Glaze(banner, Kit::EnamelCorner, Kit::GoldGloss);
    Kit::Text(banner, message, Place::Fill().Inset(20, 4, 20, 4),
              Kit::Shrinking(TextLook{.size = 28, .bold = true, .color = {0.16f, 0.12f, 0.06f}}));
    banner.Run(Expire(banner.Owner()));
}

}  // namespace ludo
