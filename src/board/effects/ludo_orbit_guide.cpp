/*
 * Puts a card over the board that explains how to turn the camera. Offer adds the component to a
 * screen of its own, Wake builds the shade, texts and keys, and Update keeps the card over the
 * middle of the board. The player's choice lives only in the component until Confirm stores it, so
 * a card removed through Dismiss alone can be offered again.
 */
#include "board/effects/ludo_orbit_guide.h"

#include "engine/platform/input.h"
#include "engine/platform/settings.h"
#include "look/board_view.h"
#include "look/glaze.h"
#include "look/login_marks.h"
#include "look/pictures.h"

namespace ludo {
namespace {

constexpr int CanvasOrder = 120;
constexpr float PillHeight = 68;
constexpr std::string_view RememberOff = "下次不用引导", RememberOn = "下次不再提示";
constexpr std::string_view TouchHelp = "两个手指按住屏幕，一起滑动，就可以绕着棋盘看。张开两指拉近，捏合拉远。";
constexpr std::string_view MouseHelp = "按住鼠标拖动，就可以绕着棋盘看。滚动滚轮拉近拉远。";

// `top` is the distance downwards from the card's upper edge, hence the minus sign.
constexpr Place FromTop(float x, float top, float width, float height) {
    return Place::Pin(Anchor::Top, {x, -top}, {width, height});
}

KeyWidget Pill(UiObject card, std::string_view caption, float x, float width, const Skin& skin, Kit::Action action) {
    KeyWidget key = Kit::Key(card, caption, FromTop(x, 250, width, PillHeight),
                             {.skin = skin, .size = 0.4f * PillHeight}, std::move(action));
    // The object keeps the name of its first caption, even after ToggleRemember has changed the
    // text.
    key.caption->Owner().SetName(std::string{caption} + "字");
    return key;
}

}  // namespace

void LudoOrbitGuide::Offer() {
    if (Settings::GetInt(Key) == 1 || Blocking()) return;
    Kit::Screen(nullptr, "转镜头引导", CanvasOrder).Owner().Add<LudoOrbitGuide>();
}

void LudoOrbitGuide::Dismiss() {
    if (LudoOrbitGuide* live = FirstActive()) live->Owner().Destroy();
}

void LudoOrbitGuide::Wake() {
    Kit::Shade(*this, "遮罩", {0.02f, 0.04f, 0.08f, 0.62f});
    card = Kit::Card(*this, "卡片", Place::Centered(760, 360), LudoFinish::Glass()).Area();
    Update();

    Kit::Deepen(*card);
    const Skin wing = Skin::Icon(LoginMarks::Get(LoginMarks::Wing), {1, 0.8f, 0.42f});
    // The left wing keeps its picture, and the right one is mirrored by a scale of -1.
    for (const float side : {-1.f, 1.f}) {
        Kit::Plate(*card, "金翼", FromTop(side * 300, 22, 72, 72), wing).Owner().SetLocalScale({-side, 1, 1});
    }

    Kit::Text(*card, "转动镜头", FromTop(0, 32, 680, 52), {.size = 34, .bold = true, .name = "标题"});
    Kit::Text(*card, Input::TouchScreen() ? TouchHelp : MouseHelp, FromTop(0, 96, 660, 112),
              {.size = 26, .color = Color::White.WithAlpha(0.78f), .shrinkTo = 12, .name = "说明"});

    const Skin amber = Skin::Art(Sprite::Create(LudoLoginArt::GlassButton())).Or(LudoFinish::Sapphire());
    rememberKey = Pill(*card, RememberOff, -168, 340, LudoFinish::Glass(), [this] { ToggleRemember(); });
    Pill(*card, "知道了", 160, 220, amber, [this] { Confirm(); });
}

void LudoOrbitGuide::Update() {
    // The anchor is a share of the screen: a board width of 0.8 puts the card at 0.4.
    card->SetAnchor({BoardView::Width() / 2, 0.5f});
}

void LudoOrbitGuide::ToggleRemember() {
    remember = !remember;
    rememberKey.Paint(remember ? LudoFinish::Metal() : LudoFinish::Glass(), Color::White);
    rememberKey.caption->SetText(remember ? RememberOn : RememberOff);
}

void LudoOrbitGuide::Confirm() {
    if (remember) Settings::SetInt(Key, 1);
    Dismiss();
}

}  // namespace ludo
