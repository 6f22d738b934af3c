/*
 * Builds and lays out what both boards share around a match. Wake creates the parts in the order
 * that their links need: gear and bar first, then the guess panel, then the keys, settings and
 * voice rows that refer to them. From then on LateUpdate polls: it refits when the measured shape
 * changes, rewrites the balance when that changes, and lets the derived class paint its chips
 * every time.
 */
#include "panel/match_hud.h"

#include "guess/dock_layout.h"
#include "guess/ludo_guess_ui.h"
#include "guess/voice_dock.h"
#include "look/board_view.h"
#include "look/points_text.h"
#include "look/riziviraz.h"
#include "match/ludo_match.h"
#include "panel/settings_sheet.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

constexpr int SmallestCaption = 10;
/// Beside the glyph that is painted on an action key's left.
constexpr Place BesideGlyph = Place::Box(0.405f, 0, 0.93f, 1);

// Three widths and two gaps add up to 1: a gap of 0.05 would give columns of 0.3 at 0, 0.35 and
// 0.7.
Place ActionColumn(int column) {
    constexpr float Gap = DockLayout::KeyGap;
    constexpr float Width = (1 - 2 * Gap) / 3;
    const float left = (Width + Gap) * column;
    return Place::Box(left, 0, left + Width, 1);
}

KeyLook ActionLook(Skin skin) {
    return {.skin = std::move(skin), .size = 30, .captionPlace = BesideGlyph, .shrinkTo = SmallestCaption};
}

}  // namespace

LudoGuessUI& MatchHud::Guess() const {
    return *guess;
}

// The seat is kept, and what Wake chose by Practice(), the history key or the voice rows, is not
// built again.
void MatchHud::Rebind(int matchId, int stake) {
    setup.matchId = matchId;
    setup.stake = stake;
    guess->Rebind(matchId, stake);
    LudoVoice::Rebind(matchId, setup.mySeat);
}

void MatchHud::PaintAuto(bool on) {
    autoKey.caption->SetText(on ? "自动中" : "自动");
    autoKey.Paint(on ? Skin{Riziviraz::Gold()} : Skin::Art(Riziviraz::Play()),
                  on ? LudoFinish::InkBrown : Color::White);
    Put(*autoKey.caption, on ? Place::Box(0.07f, 0.15f, 0.93f, 0.85f) : BesideGlyph);
}

ChipContent MatchHud::ChipOf(int seat, std::string number, std::optional<int> focus) const {
    // An empty focus also hides a pending guess. In the choice of the word, a guessed face
    // outranks the player's own seat.
    const std::optional<int> face = focus ? guess->PendingFace(seat) : std::nullopt;
    const std::string_view word = face ? "猜" : seat == setup.mySeat ? "我" : SeatWords[seat];
    return {.word = word, .number = std::move(number), .guessedFace = face, .focus = seat == focus};
}

void MatchHud::Wake() {
    sidePanel = Kit::Card(*this, "侧屏", {}, Riziviraz::Panel());
    topBar = Kit::Card(*this, "顶栏", {},
                       Skin::Art(Riziviraz::Icon(Riziviraz::TopBarIcon)).Or(Color{0.05f, 0.07f, 0.1f, 0.82f}));
    // A child of the canvas itself: a delivered card flies to it while the backpack is out of sight.
    gear = Kit::Icon(*this, "设置", {}, Riziviraz::Icon(Riziviraz::GearIcon));
    BuildBar();

    guess = LudoGuessUI::Attach(Owner(), setup.matchId, setup.mySeat, setup.stake);
    BuildActionRow();
    sideTab = LudoMatch::MakeSideTab(Owner());
    settings = BuildSettingsSheet(*this, *gear, *guess, Practice(), setup.back);
    if (!Practice()) {
        VoiceDock::Open(Owner(), setup.matchId, setup.mySeat);
        for (int seat = 0; seat < SeatCount; ++seat) VoiceDock::BindRow(seat, ChipPlate(seat).Area());
    }
    // The bar, the gear and the side panel were made with empty places; this lays them out without
    // waiting for the next update.
    LateUpdate();
}

void MatchHud::BuildActionRow() {
    actionRow = Kit::Node(*this, "对局按钮");
    Kit::Key(*actionRow, "规则", ActionColumn(0), ActionLook(Skin::Art(Riziviraz::Book())), setup.showRules);
    autoKey = Kit::Key(*actionRow, "自动", ActionColumn(2), ActionLook(Skin::Art(Riziviraz::Play())), setup.toggleAuto);
    if (Practice()) AddHistoryKey();
}

void MatchHud::AddHistoryKey() {
    // The guess panel's own button stays as the target, out of sight: the new key in the row
    // forwards its taps to it.
    const Ref<Button> hidden = guess->HistoryButton()->Owner().Get<Button>();
    hidden->SetVisible(false);
    KeyLook look = ActionLook(Riziviraz::Capsule());
    look.silent = true;
    const KeyWidget key = Kit::Key(*actionRow, "明细", ActionColumn(1), look, [hidden] { hidden->onClick(); });
    for (int line = 0; line < 3; ++line) {
        const float bottom = 0.31f + 0.16f * line;
        Kit::Plate(key, "记录行", Place::Box(0.18f, bottom, line == 0 ? 0.325f : 0.38f, bottom + 0.052f),
                   Color{1, 0.85f, 0.57f});
    }
}

void MatchHud::LateUpdate() {
    const Shape shape{LudoUiFit::Measure(UiRect::Of(*this)), BoardView::Width()};
    // The exchange stores the new shape and yields the old one, so FitChrome runs once per change.
    // It has to come before PaintChips, whose India version measures the bar and the gear.
    if (std::exchange(laidFor, shape) != shape) FitChrome(shape);
    LudoMatch::PlaceSideTab(*sideTab);
    ShowBalance();
    PaintChips();
}

void MatchHud::FitChrome(const Shape& shape) {
    const auto& [fit, boardWidth] = shape;
    const float height = fit.canvasH;
    const float bar = LudoScreen::PhonePx(height, LudoScreen::PhoneBarPx);

    Put(*topBar, Place::Row(0, bar));
    // A size of 0.8 with 0.1 above centres the gear in the bar: a bar of 100 gives a gear of 80
    // with 10 above and below.
    Put(*gear, Place::Pin(Anchor::TopRight, {-GearInset() - fit.safeRight, -0.1f * bar}, Vec2{0.8f * bar}));
    Put(*settings,
        Place::Pin(Anchor::TopRight, {-18 - fit.safeRight, -bar}, Vec2{0.42f, Practice() ? 0.55f : 0.76f} * height));
    Put(*sidePanel, Place::Box(boardWidth, 0, 1, 1)
                        .Inset(0, fit.safeBottom + 0.046f * height, 16 + fit.safeRight, bar + 0.038f * height));
    const float row = Put(*actionRow, DockLayout::For(fit, boardWidth).toolRow).Height();
    for (LudoText* caption : actionRow->Owner().AllInChildren<LudoText>()) caption->SetSize(0.43f * row);

    // The fold is not a field of Shape, so it is read here only when the fit or the board width
    // has changed.
    sidePanel->SetVisible(!BoardView::SideFolded());
    actionRow->Owner().SetActive(!BoardView::SideFolded());
    FitBar(fit, bar);
}

void MatchHud::ShowBalance() {
    // lastBalance starts at the smallest int, so the first call writes the text even for a balance
    // of 0.
    if (std::exchange(lastBalance, SignIn::balance) == SignIn::balance) return;
    balance->SetText(PointsText(lastBalance));
}

}  // namespace ludo
