/*
 * Runs a turn around one deadline, `actAt`, and the choices kept in the table. When the deadline
 * passes, or the viewer taps, Act, Commit or Shoot clears it and starts a task that a derived
 * class supplies. Those tasks come back through Offer, Aim and EndMove, which either go straight
 * on or arm the timer for the next decision. Status texts go through `status`, which ShowStatus
 * polls every frame.
 */
#include "india/india_play.h"

#include <algorithm>

#include <fmt/format.h>

#include "audio/ludo_sfx.h"
#include "board/effects/ludo_die.h"
#include "board/effects/ludo_flight_fx.h"
#include "board/effects/ludo_missile.h"
#include "engine/core/scope_exit.h"
#include "guess/ludo_guess_ui.h"
#include "panel/india_hud.h"

namespace ludo {
namespace {

constexpr double BotSeconds = 1;
constexpr double PlayerSeconds = 15;
constexpr double HealSeconds = 0.35;

constexpr std::array<Color, SeatCount> DieTints{
    {{0.95f, 0.78f, 0.12f}, {0.35f, 0.62f, 0.98f}, {0.95f, 0.35f, 0.3f}, {0.3f, 0.78f, 0.42f}}};
constexpr Color HealTint{0.35f, 1, 0.55f};

}  // namespace

void IndiaPlay::Update() {
    // A deadline that passes while the table is busy is kept, and acted on as soon as the table is
    // free.
    if (actAt && Clock::Now() >= *actAt && !table.Busy() && !table.won) Act();
    ShowStatus();
}

void IndiaPlay::Act() {
    // Cleared first, or Update would act again on the next frame.
    Disarm();
    // Has to come before the pending moves, which are still there while a target is awaited.
    if (table.shotWait) {
        Shoot(table.shotWait->autoTarget);
    } else if (!table.pending.empty()) {
        Commit(IndiaRules::Choose(table.pieces, table.seat, table.pending));
    } else if (table.AwaitsThrow()) {
        stage.host.Run(ThrowDie());
    }
}

void IndiaPlay::TapRoll() {
    if (!table.ViewerMayThrow()) return;
    LudoSfx::RollPress();
    Act();
}

bool IndiaPlay::TapPiece(int piece) {
    if (table.Busy() || table.won || table.seat != table.mine) return false;
    // Targets come first: a piece that is both a target and able to move is shot at, not moved.
    if (table.shotWait && std::ranges::count(table.shotWait->targets, piece)) {
        Shoot(piece);
        return true;
    }
    // While the target is awaited the move is not yet sent, so another piece may still be chosen in its place.
    if (table.shotWait && table.shotWait->move.piece == piece) return false;
    if (!IndiaRules::Find(table.pending, piece)) return false;
    // Drops the shot of the move given up, or the timer could later fire it.
    table.shotWait.reset();
    Commit(IndiaRules::Only(table.pending, piece));
    return true;
}

void IndiaPlay::Commit(IndiaMove move) {
    Disarm();
    Say(ThrowText(table.seat, move.dice));
    stage.host.Run(PlayMove(move));
}

void IndiaPlay::Shoot(int target) {
    // Copied before the reset destroys it. Both callers have checked that a shot is waiting.
    const IndiaMove move = table.shotWait->move;
    table.shotWait.reset();
    Disarm();
    Say(ThrowText(table.seat, move.dice));
    stage.host.Run(FinishShot(move, target));
}

void IndiaPlay::ToggleAuto() {
    table.autoPlay = !table.autoPlay;
    stage.hud.PaintAuto(table.autoPlay);
    // Starts the wait afresh: turning auto on cuts it to 1 s, turning it off gives the full 15 s.
    // While the table is busy nothing is armed here.
    if (!table.won && !table.Busy()) Arm();
}

void IndiaPlay::SetPack(std::span<const SkillCard> cards) {
    table.arms.Take(cards, table.mine);
    SyncGuessPack();
}

void IndiaPlay::SyncGuessPack() {
    std::vector<SkillCard> cards = table.arms.CardsOf(table.mine);
    if (cards == table.minePack) return;
    table.minePack = std::move(cards);
    stage.hud.Guess().ShowPack(table.minePack);
}

void IndiaPlay::Arm() {
    // Also when the board does not act for this seat, so that no deadline of an earlier one
    // survives.
    Disarm();
    if (!ActsFor(table.seat)) return;
    actAt = Clock::Now() + (table.companion[table.seat] || table.autoPlay ? BotSeconds : PlayerSeconds);
}

// With no moves at all nothing is said or armed, so the caller has to end the turn itself.
void IndiaPlay::Offer(std::vector<IndiaMove> moves, int face) {
    table.pending = std::move(moves);
    if (table.pending.size() == 1) {
        Commit(table.pending.front());
    } else if (!table.pending.empty()) {
        SayPick(face);
        Arm();
    }
}

std::optional<int> IndiaPlay::Aim(ShotChoice choice) {
    // No question is asked when there are fewer than two targets, another seat is moving or auto
    // is on.
    if (choice.targets.size() < 2 || table.seat != table.mine || table.autoPlay) return choice.autoTarget;
    table.shotWait = std::move(choice);
    Say("前方 6 格里有好几枚，点要打的那一枚");
    // Choosing a target gets a wait of its own. The empty result tells the caller to stop and
    // leave the rest to FinishShot.
    Arm();
    return std::nullopt;
}

bool IndiaPlay::EndMove(int face, bool captured, bool pickedShot) {
    SyncGuessPack();
    // Taken now, because NextSeat changes `table.seat` before the text is shown.
    const std::string who = table.Who(table.seat);
    // Checked before the extra throw, so a win with a 6 ends the match instead of asking for
    // another roll.
    if (IndiaRules::HasWon(table.pieces, table.seat)) {
        table.won = true;
        Say(WinText(table.seat));
        return false;
    }
    if (!IndiaRules::RollAgain(face, captured)) {
        NextSeat(who + (pickedShot ? " 打完了" : " 走到了"));
        return true;
    }
    Say(who + (pickedShot ? " 打完了，再掷一次" : captured ? " 吃子，再掷一次" : " 掷了 6，再掷一次"));
    Arm();
    return false;
}

void IndiaPlay::NextSeat(std::string_view lead) {
    // The seat changes first, since the roller, the text and the timer all read it. The old moves
    // must be gone before Arm, or the timer would play them for the new seat.
    table.seat = IndiaRules::NextSeat(table.seat);
    table.pending.clear();
    table.awaited.clear();
    ShowRoller();
    SayTurn(lead);
    Arm();
}

void IndiaPlay::ShowRoller() {
    stage.hud.Guess().ShowRoller(table.seat);
}

void IndiaPlay::EndEscort() {
    if (table.arms.EndEscort(table.seat) == 0 || table.seat != table.mine) return;
    stage.hud.Guess().Tell("护航结束了");
    SyncGuessPack();
}

Task IndiaPlay::ShowThrow(int seat, int face, int seed, bool first) {
    const auto throwing = Raise(table.rolling);
    // The result is known before the die is thrown, so the animation is told which face to end on.
    LudoDie::ForceFace = face;
    co_await stage.die.Throw(DieTints[seat], seed);
    if (first) stage.hud.Guess().NoteRoll(seat, face, true);
}

Task IndiaPlay::FireShot(int mover, int target, int face, std::function<IndiaArms::Shot()> land) {
    using Shot = IndiaArms::Shot;
    IndiaPieces& pieces = stage.pieces;
    pieces.TurnTowards(mover, target);
    // A shot at a piece of the same seat sends no fireballs.
    if (SeatOf(target) != SeatOf(mover)) {
        co_await LudoMissile::Fireballs(pieces.Muzzle(mover), pieces.AimPoint(target), face);
    }

    // Runs only after the flight, so the table, and with it the hit-point bars, does not change
    // before the impact.
    const Shot shot = land();
    if (shot == Shot::Healed) {
        Tell(fmt::format("补了 {} 格血", face));
        LudoFlightFx::Explode(pieces.AimPoint(target), HealTint);
        LudoFlightFx::Burst(pieces.AimPoint(target), HealTint, 28, 2.6f, 0.45f);
        co_await Seconds(HealSeconds);
    } else if (shot == Shot::Hit) {
        // Read after `land`, so this is what the target has left.
        Tell(fmt::format("子弹打了 {} 格，还剩 {} 格", face, table.arms.Shown(table.pieces, target)));
    } else if (shot != Shot::Nothing) {
        Tell(shot == Shot::SentHome ? "血光了，打回基地" : "反打，自己回了基地");
        LudoSfx::Capture();
        // When the shot was countered, it is the mover that goes home.
        co_await pieces.HopHome(shot == Shot::SentHome ? target : mover);
    }
}

void IndiaPlay::Say(std::string_view text) {
    status.Say(std::string{text}, Clock::RealNow());
    ShowStatus();
}

void IndiaPlay::Tell(std::string_view text) {
    status.Tell(std::string{text}, Clock::RealNow());
    ShowStatus();
}

void IndiaPlay::ShowStatus() {
    const std::string& shown = status.Shown(Clock::RealNow());
    // Called every frame, but the HUD is touched only when the text differs.
    if (shown == statusShown) return;
    statusShown = shown;
    stage.hud.Say(shown);
}

void IndiaPlay::SayTurn(std::string_view lead) {
    Say(fmt::format("{}{}{} 掷骰子", lead, lead.empty() ? "" : "  ", table.Who(table.seat)));
}

void IndiaPlay::SayPick(int face) {
    Say(ThrowText(table.seat, face) + (table.seat == table.mine ? "，点一枚棋子" : "，自己选一枚"));
}

void IndiaPlay::TellExtra(std::string_view card) {
    Tell(fmt::format("{}，再走 4 格", card));
}

std::string IndiaPlay::ThrowText(int seat, int face) const {
    return fmt::format("{} 掷了 {}", table.Who(seat), face);
}

std::string IndiaPlay::NoMoveText(int seat, int face) const {
    return ThrowText(seat, face) + "，没有可走的子";
}

std::string IndiaPlay::WinText(int seat) const {
    return table.Who(seat) + " 四枚进了中心";
}

}  // namespace ludo
