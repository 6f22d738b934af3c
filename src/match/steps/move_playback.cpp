/*
 * Plays one move on the board: shot, missiles, flight, captured planes going home. The rules are
 * applied to the shown state before the first animation, so `before` keeps the old positions for
 * the steps that follow. `captured` lists the victims and `sentHome` marks those whose trip home
 * has begun, which lets shot, missiles and final sweep share the list without moving a plane
 * twice. Finish then adopts the server's planes if it sent them.
 */
#include "match/steps/move_playback.h"

#include <algorithm>

#include "audio/ludo_sfx.h"
#include "board/effects/ludo_flight_fx.h"
#include "board/effects/ludo_missile.h"
#include "engine/core/utf.h"
#include "match/match_hooks.h"
#include "match/rules/ludo_rules.h"
#include "match/steps/inference.h"
#include "match/steps/piece_motion.h"

namespace ludo {
namespace {

/// The viewer's own moves of this many cells or more get a close-up.
constexpr int LongMove = 5;
constexpr float HealSeconds = 0.64f;
constexpr float CapturedHopSeconds = 0.35f;
constexpr float BombedHopSeconds = 0.32f;
constexpr Color HealTint{0.35f, 1, 0.55f};
constexpr Color KnockOutTint{1, 0.55f, 0.12f};

/// A missile comes in from high over the mover's side.
Vec3 IncomingOrigin(Vec3 mover, Vec3 impact) {
    const Vec3 across = ProjectOnPlane(impact - mover, Axis::Up);
    const float distance = Length(across);
    const Vec3 direction = distance > 0.2f ? across / distance : Axis::Forward;
    // The origin lies at least 3.6 back from the impact: a mover 1 away gives 3.6, one 2 away
    // gives 4.4. Below 0.2 the direction would be unreliable, so a fixed one is used.
    return impact - direction * std::max(distance + 2.4f, 3.6f) + Axis::Up * 1.8f;
}

bool IsMine(int plane) {
    return SeatOf(plane) == MatchHooks::MySeat;
}

}  // namespace

std::string CaptureLine(int victim) {
    return fmt::format("打回 {}", SeatWords[SeatOf(victim)]);
}

MovePlayback::MovePlayback(BoardState& shown, BoardStage& boardStage, MoveAct played)
    : state(shown), stage(boardStage), act(std::move(played)) {}

Task MovePlayback::Play() {
    Rewind();
    // Copied after Rewind, so that `before` has the mover at its start even when a catch-up had
    // already moved it.
    before = state.planes;
    const PlaneState start = before[move.plane];
    if (IsMine(move.plane) && start.zone != Zone::Hangar && move.dice >= LongMove && stage.closeUp) {
        stage.closeUp->Show(stage.pieces.View(move.plane));
    }

    ApplyMove();
    if (move.shot >= 0) co_await PlayShot();
    const std::vector<int> bombedCells = BombedCells(start, move);
    for (const int cell : bombedCells) co_await StrikeBomb(cell);
    co_await Travel();
    if (!captured.empty() && move.shot < 0 && bombedCells.empty()) LudoSfx::Capture();
    co_await SendRestHome();

    Finish();
    if (stage.closeUp) stage.closeUp->Hide();
}

void MovePlayback::Rewind() {
    const std::optional<PlaneState> start = Inference::RewindCaughtUp(state.planes[move.plane], move);
    if (!start) return;
    state.planes[move.plane] = *start;
    stage.pieces.Place(move.plane, *start);
}

void MovePlayback::ApplyMove() {
    // A target that the move itself reaches is not shot as well. Clearing the shot leaves its
    // capture to the missiles or the final sweep.
    if (move.shot >= 0 && LudoRules::Reaches(move, before[move.shot])) move.shot = -1;
    captured = LudoRules::Apply(state.planes, seat, move);
    if (!act.captured) return;
    // The server's list, when there is one, corrects the state and then replaces the local list,
    // so the animations follow the server.
    Inference::ReconcileCaptures(state.planes, before, captured, *act.captured);
    captured = *act.captured;
}

Task MovePlayback::PlayShot() {
    const int target = move.shot;
    const bool knocksOut =
        target != move.plane && before[target].zone == Zone::Track && std::ranges::count(captured, target) > 0;
    // It keeps its cell, and so its bar, until the last pellet has landed.
    if (knocksOut) state.planes[target] = before[target];

    co_await FireShot();
    // Takes over hit points only, since the positions have yet to be animated. Without planes from
    // the server the condition fails at once and the loop does nothing.
    for (int plane = 0; act.planes && plane < PieceCount; ++plane) state.planes[plane].hp = (*act.planes)[plane].hp;
    // Has to follow the copying of hit points, which would otherwise write into the state just
    // reset.
    if (knocksOut) state.planes[target] = {};
    Feed(ShotLine());
    if (!knocksOut) co_return;

    LudoSfx::Capture();
    LudoFlightFx::Explode(PositionOf(target) + Axis::Up * 0.18f, KnockOutTint);
    Feed(CaptureLine(target));
    co_await SendHome(target, CapturedHopSeconds);
}

Task MovePlayback::FireShot() {
    const bool watched = IsMine(move.plane) || IsMine(move.shot);
    // A close-up that Play has already opened is left running.
    if (watched && stage.closeUp && !LudoCloseUp::Showing()) stage.closeUp->Show(stage.pieces.View(move.plane));

    // A shot at the mover's own seat heals, so no pellets fly; the wait gives the effect its time.
    if (SeatOf(move.shot) == seat) {
        if (watched) LudoFlightFx::Explode(PositionOf(move.shot), HealTint);
        co_await Seconds(HealSeconds);
        co_return;
    }
    const Vec3 muzzle = PositionOf(move.plane) + Axis::Up * 0.06f + stage.pieces.View(move.plane).Up() * 0.22f;
    co_await LudoMissile::Pellets(muzzle, PositionOf(move.shot) + Axis::Up * 0.12f, move.dice, [this] {
        // Stored hit points of 0 would read as full.
        PlaneState& target = state.planes[move.shot];
        // Each run takes off one point but stops at 1: from 3 the bar goes to 2, then 1, then
        // stays. The last point falls in PlayShot, once the pellets are done.
        if (const int hp = LudoRules::ShownHp(target); hp > 1 && !ShotBlocked()) target.hp = hp - 1;
    });
}

bool MovePlayback::ShotBlocked() const {
    return std::ranges::any_of(std::array{Skill::Shield, Skill::Escort, Skill::Counter},
                               [&](std::string_view card) { return Contains(act.used, card); });
}

std::string MovePlayback::ShotLine() const {
    const int hp = LudoRules::ShownHp(state.planes[move.shot]);
    if (SeatOf(move.shot) == seat) return fmt::format("补了{}格，现在{}格", move.dice, hp);
    if (ShotBlocked()) return "这一下被挡住了";
    if (hp == 0 || (act.planes && (*act.planes)[move.shot].zone == Zone::Hangar)) return "血光了，打回机场";
    return fmt::format("打了{}格，还剩{}格", move.dice, hp);
}

Task MovePlayback::StrikeBomb(int cell) {
    // Searches from the back for a victim that stood on this cell, using `before` because the
    // state has already sent it off. One missile takes one victim; others on the same cell are
    // left to SendRestHome.
    const auto last = std::find_if(captured.rbegin(), captured.rend(), [&](int plane) {
        return plane != move.plane && !sentHome[plane] && before[plane].zone == Zone::Track &&
               before[plane].cell == cell;
    });
    if (last == captured.rend()) co_return;

    const int victim = *last;
    const Vec3 impact = PositionOf(victim) + Axis::Up * 0.16f;
    co_await LudoMissile::PlayIncoming(IncomingOrigin(PositionOf(move.plane), impact), impact);
    Feed(fmt::format("炸弹打回 {}", SeatWords[SeatOf(victim)]));
    co_await SendHome(victim, BombedHopSeconds);
}

Task MovePlayback::Travel() {
    for (const Hop hop : PathOf(before[move.plane], move)) {
        if (hop.kind == Hop::Kind::TakeOff) Feed("起飞");
        co_await PieceMotion::Fly(&stage.pieces, move.plane, hop);
        if (hop.kind != Hop::Kind::Finish) continue;
        // The ascent is awaited before the line is fed, so the arrival is announced when the plane
        // has gone up.
        co_await PieceMotion::Ascend(&stage.pieces, move.plane);
        Feed("进终点");
    }
}

Task MovePlayback::SendRestHome() {
    for (const int victim : captured) {
        if (sentHome[victim]) continue;
        Feed(CaptureLine(victim));
        co_await SendHome(victim, CapturedHopSeconds);
    }
}

Task MovePlayback::SendHome(int plane, float seconds) {
    // This is no coroutine itself, so the mark is set as soon as it is called, before the motion
    // is awaited.
    sentHome.set(plane);
    return PieceMotion::HopHome(&stage.pieces, plane, seconds);
}

void MovePlayback::Finish() {
    if (act.planes) state.planes = *act.planes;
    // Places all pieces afresh, which also spreads out planes that now share a cell and removes
    // any drift left by the animations.
    stage.pieces.PlaceAll(state.planes);
    if (LudoRules::HasWon(state.planes, seat)) {
        Feed("获胜");
    } else if (move.dice == 6) {
        // A stored first face of 0 or less means that there is none, and the move's own die is
        // shown instead.
        Feed(fmt::format("第一颗 {} · 再掷", state.firstFace[seat] > 0 ? state.firstFace[seat] : move.dice));
    }
}

void MovePlayback::Feed(std::string_view line) const {
    MatchHooks::NoteFeed(seat, line);
}

}  // namespace ludo
