/*
 * Builds a match's settings menu once and leaves it hidden: a shade over the canvas, a card on the
 * shade, and a column of keys on the card. Keys made here are gathered in one list with the
 * language pin and the guess panel's history key, and their order in the list is their order from
 * the top. Each is then moved into its row, and its tap is chained to what the sheet needs: music
 * repaints its key, the others hide the sheet. The gear only raises and shows what was built.
 */
#include "panel/settings_sheet.h"

#include "account/ludo_account_ui.h"
#include "audio/ludo_sfx.h"
#include "guess/ludo_guess_ui.h"
#include "look/lang_pick.h"
#include "look/riziviraz.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

constexpr int CaptionSize = 32;
constexpr int SmallestCaption = 12;
constexpr Color DangerInk{1, 0.7f, 0.6f};
constexpr Color InkOnGold{0.16f, 0.12f, 0.06f};

// Shares of the sheet's height. The band below the rows belongs to the guess panel's extras.
constexpr float RowsTop = 0.952f;
constexpr float RowsHeight = 0.78f;
constexpr float KeyShareOfRow = 0.8153846f;

// The key keeps no state of its own: each painting asks LudoSfx afresh. Muted wins over intense,
// so a muted key is not gold.
void PaintMusic(const KeyWidget& key) {
    const bool muted = LudoSfx::BoardMusicMuted();
    const bool intense = !muted && LudoSfx::BoardMusicIntense();
    key.caption->SetText(muted ? "静音" : intense ? "紧张" : "轻柔");
    key.Paint(intense ? Riziviraz::Gold() : Riziviraz::Key(), intense ? InkOnGold : Color::White);
}

/// Moves a key, wherever it was made, into its row and gives it the look of the others.
void SeatRow(Object& key, Image& sheet, int row, int rows) {
    // With five rows the pitch is 0.156: row 0 reaches from 0.952 down to about 0.825, and row 1
    // begins at 0.796.
    const float pitch = RowsHeight / rows;
    const float top = RowsTop - row * pitch;
    key.SetParent(&sheet.Owner());
    Put(key, Place::Box(0.06f, top - KeyShareOfRow * pitch, 0.94f, top));
    Kit::Dress(*key.Get<Image>(), Skin::Key());
    if (auto* caption = key.GetInChildren<LudoText>())
        caption->SetFit({.shrinkTo = SmallestCaption}).SetSize(CaptionSize);
}

void AlsoOnTap(Button& button, Kit::Action then) {
    // The old handler is moved into the new one before it is replaced, so the key's own action
    // still runs, and runs first.
    button.onClick = [first = std::move(button.onClick), then = std::move(then)] {
        first();
        then();
    };
}

}  // namespace

UiRect& BuildSettingsSheet(UiObject canvas, Image& gear, LudoGuessUI& guess, bool practice, Kit::Action back) {
    // The shade takes this action when it is made, so the action cannot hold the shade and looks
    // it up by name at each tap.
    const auto hide = [root = Ref{*canvas}] {
        if (Object* open = root ? root->Find("设置遮罩") : nullptr) open->SetActive(false);
    };
    Image& shade = Kit::Shade(canvas, "设置遮罩", {0, 0, 0.06f, 0.45f}, hide);
    Image& sheet = Kit::Card(shade, "对局设置", {}, Riziviraz::Panel());
    Kit::OnSilentTap(gear, [shade = Ref{shade}] {
        shade->Owner().SetAsLastSibling();
        shade->SetVisible(true);
    });

    const auto key = [&](std::string_view caption, Kit::Action action, Color ink = Color::White) {
        return Kit::Key(sheet, caption, {}, {.ink = ink, .captionPlace = Place::Fill(8)}, std::move(action));
    };
    const KeyWidget music = key("紧张", LudoSfx::ToggleBoardMusic);
    std::vector<Object*> rows{&key(practice ? "返回" : "返回房间", std::move(back)).Owner(), &music.Owner(),
                              &LudoLangPick::Pin(sheet, {}).Owner()};
    // A league game hides the history key.
    if (Object& history = guess.HistoryButton()->Owner(); !practice && history.ActiveSelf()) rows.push_back(&history);
    if (!practice || SignIn::signedIn) {
        rows.push_back(&key("退出", LudoAccountUI::SignOutNow).Owner());
        rows.push_back(&key("注销", LudoAccountUI::AskCloseFromMatch, DangerInk).Owner());
    }
    for (int i = 0; i < std::ssize(rows); ++i) {
        SeatRow(*rows[i], sheet, i, std::ssize(rows));
        if (rows[i] != &music.Owner()) AlsoOnTap(*rows[i]->Get<Button>(), hide);
    }
    // Chained behind the toggle, so it paints the state that the tap has just set.
    AlsoOnTap(*music.button, [music] { PaintMusic(music); });
    PaintMusic(music);

    guess.SetExtras(sheet.Area(), shade.Owner());
    // With no horn key beside it, the backpack has the band to itself.
    if (practice) Put(*guess.BagTarget(), Place::Box(0.29f, 0.035f, 0.71f, 0.155f));
    shade.SetVisible(false);
    return sheet.Area();
}

}  // namespace ludo
