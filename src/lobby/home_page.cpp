/*
 * Lays out two game cards side by side under the home bar, with the league's key above them. Sizes
 * and places are worked out once, when the page wakes, from the shell's frame. A tap on a card
 * stores its game in the lobby and then loads the hall.
 */
#include "lobby/home_page.h"

#include "engine/canvas/mask.h"
#include "lobby/home_bar.h"
#include "lobby/league_view.h"
#include "lobby/lobby_widgets.h"
#include "lobby/ludo_lobby.h"
#include "look/riziviraz.h"

namespace ludo {

void HomePage::Wake() {
    LobbyPage::Wake();
    const PageFrame frame = lobby.Shell().Frame();
    BuildHomeBar(*this, frame, lobby);

    // The tighter of width and height decides. The cards' centers lie 1.08 widths apart, so the
    // pair spans 2.08 widths, about 0.88 of the usable width at most.
    const float width = std::min(0.424f * frame.Usable(), 0.91f * (frame.height - frame.Bar()));
    const Vec2 middle{(frame.safeLeft - frame.safeRight) / 2, -frame.Bar() / 2};
    const Vec2 apart{0.54f * width, 0};
    AddHomeCard("3D飞行棋", KindLudo, middle - apart, width);
    AddHomeCard("印度棋", KindIndia, middle + apart, width);

    CupButton(*this, CupTitle(), Place::Box(0.33f, 0.012f, 0.67f, 0.112f), CupKey::Gold,
              [this] { lobby.OpenLeague(); });
}

void HomePage::Refit() {
    // The cards are not moved to the new frame; the lobby is asked to show the game choice again.
    lobby.ShowGamePick();
}

void HomePage::AddHomeCard(std::string_view title, std::string_view kind, Vec2 center, float width) {
    Image& card = Kit::Card(*this, std::string{title}, Place::Pin(Anchor::Center, center, {width, 0.72f * width}),
                            Riziviraz::Panel());
    // The closure keeps a view of the kind, not a copy, so its text must outlive the card.
    Kit::OnTap(card, [this, kind] {
        lobby.gameKind = kind;
        lobby.LoadHall();
    });

    Image& window = Kit::Plate(card, "插画", Place::Box(0.015f, 0.31f, 0.985f, 0.979f), Riziviraz::Panel());
    window.Owner().Add<ShapeMask>();
    LobbyKit::GamePicture(window, "玩法", Place::Fill(), kind);

    Kit::Text(card, title, Place::Box(0.056f, 0.132f, 0.52f, 0.3f),
              {.size = 0.078f * width, .bold = true, .color = LudoFinish::InkWarm, .align = Align::MiddleLeft});
    Kit::Text(card, "四人一桌", Place::Box(0.06f, 0.032f, 0.534f, 0.15f),
              {.size = 0.042f * width, .color = {0.78f, 0.85f, 1}, .align = Align::MiddleLeft});

    Image& badge = Kit::Plate(card, "入口", Place::Box(0.54f, 0.067f, 0.957f, 0.24f), Skin::Confirm());
    Kit::Text(badge, "进入大厅", Place::Box(0.12f, 0.19f, 0.88f, 0.86f),
              {.size = 0.056f * width, .bold = true, .color = {0.27f, 0.13f, 0.02f}});
}

}  // namespace ludo
