/*
 * Assembles the guess panel and connects its parts. Wake builds the panel first, because the
 * backpack and the skill offer take the notice line and the panel by reference, and then either
 * shows the league card or opens a desk. A tap on the form runs through Submit to the desk, and a
 * win the desk reports comes back through CelebrateWin, which starts the flash and the offer. In a
 * league room `desk` stays null, so ShowRoller, Kick, PendingFace and Rebind test it before use.
 */
#include "guess/ludo_guess_ui.h"

#include "audio/ludo_sfx.h"
#include "guess/backpack.h"
#include "guess/bet_desk.h"
#include "guess/bet_history.h"
#include "guess/league_card.h"
#include "guess/skill_offer.h"
#include "guess/tool_row.h"
#include "guess/win_flash.h"
#include "look/board_view.h"
#include "look/riziviraz.h"
#include "session/current_room.h"

namespace ludo {

LudoGuessUI& LudoGuessUI::Attach(Object& parent, int matchId, int mySeat, int roomStake) {
    return Kit::Node(parent, "竞猜").Owner().Add<LudoGuessUI>(GuessTable{matchId, mySeat, roomStake});
}

// Indexed by the rolling seat: entry 0 holds Seat::Red. IsSeat is tested first, so an out-of-range
// turn never reaches the array.
int LudoGuessUI::TargetOf(int turn) {
    constexpr std::array<int, SeatCount> Targets{Seat::Red, Seat::Yellow, Seat::Green, Seat::Blue};
    return IsSeat(turn) ? Targets[turn] : -1;
}

void LudoGuessUI::Wake() {
    BuildPanel();
    backpack = Owner().Add<Backpack>(table, *notice);
    offer = Owner().Add<SkillOffer>(table, *guessPanel, *notice, *backpack);
    history = Owner().Add<BetHistory>();
    if (CurrentRoom::LeaguePlaying()) {
        ShowLeague();
    } else {
        OpenDesk();
    }
    FollowScreen();
}

void LudoGuessUI::BuildPanel() {
    guessPanel = Kit::Node(*this, "竞猜板");
    UiRect& keys = Kit::Node(*guessPanel, "报点");
    LudoText& line = Kit::Text(keys, "", {}, {.bold = true, .shrinkTo = 12, .name = "提示"});
    notice = line.Owner().Add<NoticeLine>(line);
    form = keys.Owner().Add<BetForm>(*notice, [this] { Submit(); });
    // The form needs the notice, so the line had to be made before it; this puts the line last
    // among its siblings again.
    line.Owner().SetAsLastSibling();
    flash = keys.Owner().Add<WinFlash>();
    tools = Kit::Node(*guessPanel, "工具行").Owner().Add<ToolRow>();

    const KeyLook look{.skin = Riziviraz::Key(), .size = 24, .ink = LudoFinish::InkWarm, .name = "投注明细"};
    detailRt =
        Kit::Key(*this, "报点明细", Place::At(98, 22, 160, 64), look, [this] { history->OpenHistory(); }).plate->Area();
}

void LudoGuessUI::ShowLeague() {
    form->Owner().SetActive(false);
    detailRt->Owner().SetActive(false);
    backpack->Key().Owner().SetActive(false);
    BuildLeaguePanel(*guessPanel);
}

void LudoGuessUI::OpenDesk() {
    // On an object of its own, so that all of its requests end with it.
    desk = Owner().AddChild("报点台").Add<BetDesk>(table, *form, *notice,
                                                   [this](const GuessBet& bet) { CelebrateWin(bet); });
}

void LudoGuessUI::Rebind(int matchId, int roomStake) {
    table.roomStake = roomStake;
    // The exchange stores the new id and yields the old one. The stake is already written by then,
    // so a rematch under the same id still gets it. Without a desk, as in a league, only `table`
    // changes.
    if (std::exchange(table.matchId, matchId) == matchId || !desk) return;
    desk->StopAllTasks();
    desk->Owner().Destroy();
    OpenDesk();
    offer->Withdraw();
    backpack->StopAllTasks();
    backpack->ClosePack();
}

void LudoGuessUI::Update() {
    FollowScreen();
}

void LudoGuessUI::FollowScreen() {
    const LudoSideFit fit = LudoUiFit::Measure(UiRect::Of(*this));
    const std::pair shape{fit, BoardView::Width()};
    // Runs every frame, but lays out only when the fit or the board's width differs from the last
    // pass. The fold is read after this test, so folding shows here only together with such a
    // change.
    if (std::exchange(laidFor, shape) == shape) return;

    guessPanel->Owner().SetActive(!BoardView::SideFolded());
    if (BoardView::SideFolded()) return;
    const DockLayout layout = DockLayout::For(fit, BoardView::Width());
    Put(*guessPanel, layout.panel);
    Put(*tools, layout.talkKey);
    Put(notice->Line().SetSize(layout.noticeFont), layout.notice);
    form->Fit(layout);
}

void LudoGuessUI::Submit() {
    // While a throw is held, the tap only leaves a note and no bet reaches the desk.
    holdGuess ? Tell("这颗还在掷") : desk->Submit();
}

void LudoGuessUI::CelebrateWin(const GuessBet& bet) {
    LudoSfx::GuessWin();
    flash->Play(bet);
    offer->OfferFor(bet.kind);
}

void LudoGuessUI::ShowRoller(int seat) {
    if (desk) desk->Aim(TargetOf(seat));
}

void LudoGuessUI::NoteRoll(int seat, int face, bool) {
    if (IsSeat(seat) && IsFace(face)) FollowScreen();
}

void LudoGuessUI::Tell(std::string_view note) {
    notice->Show(note);
}

void LudoGuessUI::ShowPack(std::span<const SkillCard> cards) {
    backpack->ShowPack(cards);
}

void LudoGuessUI::ShowSkill(std::string_view name) {
    // The label is made on the first call and reused afterwards; an empty name hides it.
    if (!heldSkill) {
        heldSkill = Kit::Text(*this, "", Place::Box(0, 1, 0.45f, 1).Inset(28, -238, 28, 210),
                              {.size = 22, .bold = true, .color = {1, 0.86f, 0.35f}, .align = Align::MiddleLeft});
    }
    heldSkill->SetText(fmt::format("手里 {}", name)).SetVisible(!name.empty());
}

void LudoGuessUI::Kick() {
    if (desk) desk->Kick();
}

std::optional<int> LudoGuessUI::PendingFace(int seat) const {
    return desk ? desk->Ledger().PendingFace(seat) : std::nullopt;
}

bool LudoGuessUI::Winning(int seat) const {
    return flash->Winning(seat);
}

UiRect* LudoGuessUI::BagTarget() const {
    return &backpack->Key();
}

void LudoGuessUI::SetExtras(UiRect& sheet, Object& shade) {
    tools->SetExtras(sheet);
    tools->PlaceExtra(backpack->Key(), ToolRow::Extra::Backpack);
    backpack->JoinSheet(shade);
}

}  // namespace ludo
