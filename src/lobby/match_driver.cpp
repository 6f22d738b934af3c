/*
 * Drives one player's seat in a room's matches from opening to rematch. `OpenBoard` records the
 * ids, installs the board's hooks and runs `Resume`, which catches the board up, builds the
 * display and then starts the `WatchTurn` poll. Each reply goes through `SyncDisplay` and then to
 * `FollowMatch` or `FollowEnd`, so the board moves on what the server reports, while throws and
 * picks leave as requests. `roomId` above 0 means open, and both `CloseBoard` and `HoldBoard` zero
 * it before they stop the tasks. `heldDisplay` is shared by all drivers, which lets a display
 * outlast the driver that built it.
 */
#include "lobby/match_driver.h"

#include "account/ludo_account_ui.h"
#include "audio/ludo_sfx.h"
#include "audio/ludo_voice.h"
#include "board/board_geometry.h"
#include "board/effects/ludo_die.h"
#include "board/effects/ludo_orbit_guide.h"
#include "board/effects/star_delivery.h"
#include "engine/canvas/group.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "lobby/end_prompt.h"
#include "lobby/ludo_lobby.h"
#include "look/board_view.h"
#include "match/ludo_match.h"
#include "match/ludo_net_client.h"
#include "panel/classic_hud.h"

namespace ludo {
namespace {

constexpr int CanvasOrder = 70;
// The pause after a reply has been dealt with, not a fixed rate: the next request waits for it, so
// polls of one watcher never overlap.
constexpr double PollSeconds = 0.5;
constexpr double PlayNoteSeconds = 2.5;
/// How long auto mode lets the board go on playing before it acts.
constexpr double AutoPatienceSeconds = 8;
// Auto mode sends this as the shot of its picks.
constexpr int NoShot = -1;

/// The display that `HoldBoard` left on show.
Ref<Object> heldDisplay;

/// True when there was one.
bool DestroyHeldDisplay() {
    // The reference is cleared before the object is destroyed, so a second call finds nothing and
    // returns false.
    Object* held = heldDisplay.Get();
    heldDisplay = nullptr;
    if (!held) return false;
    // Hidden first, so that it is out of sight without depending on when `Destroy` takes effect.
    held->SetActive(false);
    held->Destroy();
    return true;
}

// Turns a request with an answer into a plain task for `Run`. The answer can be dropped here
// because `ServerRoll` and `ServerPick` show the note for a refusal themselves.
Task Ignoring(TaskOf<bool> request) {
    co_await request;
}

Standings StandingsOf(const RoomDetail& room) {
    Standings standings{.running = room.Running(), .turn = room.turn, .stake = room.stake};
    for (int seat = 0; seat < SeatCount; ++seat) {
        standings.score[seat] = room.seats[seat].score;
        standings.net[seat] = room.seats[seat].net;
    }
    return standings;
}

// A room without a pack leaves the board's present one in place. This comes before the board is
// given the same room to play, note or catch up with.
void HandPack(LudoMatch& board, const RoomDetail& room) {
    if (room.pack) board.SetPack(*room.pack);
}

}  // namespace

// Opening and closing

void MatchDriver::OpenBoard(const RoomDetail& room, int seat) {
    // Without a board nothing else is set, so a closed driver stays closed.
    board = LudoMatch::FirstActive();
    if (!board) return Log::Warn("[LudoLobby] The scene has no board to play on");
    // From here on `IsOpen` is true, although the display is built only once `Resume` has its
    // reply. Code that can run in between has to allow for an empty `hud` and `backBar`.
    roomId = room.id;
    matchId = room.matchId;
    mySeat = seat;
    steps.Clear();
    takeBackRule = {};
    autoPlayer.Release();

    LudoMatch::MySeat = mySeat;
    LudoMatch::NetPlay = true;
    LudoMatch::ApplyBoardFraming(Camera::Main());
    board->NetAuthority = true;
    InstallHooks();
    Run(Resume());
}

void MatchDriver::InstallHooks() {
    // The hooks are static members of `LudoMatch` and can outlast this driver, so they hold a
    // `Ref` and test it on each call. `IsOpen` silences them after a close or a hold. `PushFeed`
    // tests `hud` instead, which is empty until `BuildDisplay`.
    const Ref<MatchDriver> self{this};
    LudoMatch::RequestRoll = [self] {
        if (self && self->IsOpen()) self->Run(Ignoring(self->ServerRoll()));
    };
    LudoMatch::RequestPick = [self](int plane, int shot) {
        if (self && self->IsOpen()) self->Run(Ignoring(self->ServerPick(plane, shot)));
    };
    LudoMatch::PushFeed = [self](int seat, std::string_view line) {
        if (self && self->hud) self->hud->AppendFeed(seat, line);
    };
}

Task MatchDriver::Resume() {
    RoomReply reply = co_await LobbyApi::PostRoom(roomId, "/resume");
    // The resume request may bring no room, so the room is then read plainly. If that fails too,
    // the board still opens, with a stake of 0, and the polls supply the state.
    if (!reply.room) reply = co_await LobbyApi::GetRoom(roomId);
    const std::optional<RoomDetail>& room = reply.room;
    if (room && room->Running()) {
        CatchUp(*room);
        if (room->turn == mySeat) board->NoteServer(*room);
    }

    // Created once and kept: `CloseBoard` leaves it connected, and a later match just calls
    // `Begin` with its own id.
    if (!net) net = Owner().AddChild("网络对局").Add<LudoNetClient>();
    net->Begin(matchId);
    AnnounceMatch();
    lobby.Shell().Hide();
    BuildDisplay(room ? room->stake : 0);
    if (room) hud->PaintStandings(StandingsOf(*room));
    // Started after `BuildDisplay`, because `SyncDisplay` uses `hud` and `airdrops` without
    // testing them.
    watcher = Run(WatchTurn());
    LudoOrbitGuide::Offer();
    LudoSfx::StartBoardMusic();
}

void MatchDriver::BuildDisplay(int stake) {
    // In the same frame, so that the board is never without one.
    DestroyHeldDisplay();
    // `backBar` owns the canvas, and the HUD and the airdrops are components on it. Resetting
    // `backBar` therefore takes them away too.
    backBar = Kit::Screen(&Owner(), "返回房间", CanvasOrder).Owner();
    hud = backBar->Add<ClassicHud>(HudSetup{.matchId = matchId,
                                            .mySeat = mySeat,
                                            .stake = stake,
                                            .back = [this] { lobby.ReturnToRoom(); },
                                            .showRules = [this] { lobby.ShowRules(); },
                                            .toggleAuto = [this] { ToggleAuto(); }});
    airdrops = backBar->Add<StarDelivery>();
    LudoAccountUI::PaintSeat();
    PaintAuto();
}

void MatchDriver::AnnounceMatch() {
    // The exchange remembers the match while testing it. With 7 remembered, match 8 is announced
    // and stored, and opening 8 again stays quiet. An id of 0 or less returns before the exchange
    // and leaves the memory alone.
    if (matchId <= 0 || std::exchange(sfxMatchId, matchId) == matchId) return;
    LudoSfx::MatchStart();
    // The entry stake has just been paid.
    SignIn::PullBalance();
}

void MatchDriver::CloseBoard() {
    // Done before the test below, since a closed driver must still clear a display that another
    // one held.
    const bool held = DestroyHeldDisplay();
    if (!IsOpen() && !held) return;
    // A board held by an earlier driver is put back as this driver's own would be.
    if (!board) board = LudoMatch::FirstActive();
    roomId = 0;
    // The watcher has to stop before `hud` is emptied, as its next poll would paint on it.
    StopAllTasks();
    backBar.Reset();
    hud = nullptr;
    endPrompt = nullptr;

    LudoOrbitGuide::Dismiss();
    // Comes before the test of the board, so the camera is restored even when the board is gone or
    // going.
    LudoMatch::RestoreCameraRect();
    if (!board || board->Doomed()) return;
    board->StopPlayback();
    board->SetRollHidden(false);
}

void MatchDriver::HoldBoard() {
    if (!IsOpen()) return;
    roomId = 0;
    StopAllTasks();
    // Its channel was joined with the token that has ended.
    LudoVoice::Close();
    if (board && !board->Doomed()) board->StopPlayback();
    // The board's own hooks lead to this driver, which no longer sends anything; its display takes no tap.
    if (backBar) {
        backBar->GetOrAdd<Group>().SetTakesTaps(false);
        // Taken off its parent, and released from `backBar` below, so that neither the owner's end
        // nor this driver's destroys it.
        backBar->SetParent(nullptr);
        heldDisplay = backBar.Release();
    }
    hud = nullptr;
    airdrops = nullptr;
    endPrompt = nullptr;
}

void MatchDriver::DropHeldBoard() {
    // With no held display this does nothing, so a board that a driver has open keeps its camera
    // and roll button.
    if (!DestroyHeldDisplay()) return;
    LudoOrbitGuide::Dismiss();
    LudoMatch::RestoreCameraRect();
    if (LudoMatch* board = LudoMatch::FirstActive()) board->SetRollHidden(false);
}

void MatchDriver::Disconnect() {
    if (net) net->Disconnect();
}

// After `HoldBoard` the driver counts as closed, so `CloseBoard`, which would destroy the held
// display, is not called.
void MatchDriver::OnDestroy() {
    // A held display outlives its driver.
    if (IsOpen()) CloseBoard();
}

// Following the server

Task MatchDriver::WatchTurn() {
    for (;;) {
        const RoomReply reply = co_await LobbyApi::GetRoom(roomId);
        // A lost room ends the loop. A reply that merely lacks a room falls through to the pause
        // and is asked for again.
        if (reply.Lost()) co_return lobby.LoseRoom(reply.Words());
        if (reply.room) {
            SyncDisplay(*reply.room);
            if (reply.room->Running()) {
                FollowMatch(*reply.room);
            } else {
                FollowEnd(*reply.room);
            }
        }
        co_await Seconds(PollSeconds);
    }
}

void MatchDriver::SyncDisplay(const RoomDetail& room) {
    if (room.Running()) LudoVoice::SetLive(true);
    hud->PaintStandings(StandingsOf(room));

    DropBoard landing{
        .controller = board, .mySeat = mySeat, .playingBack = [match = board] { return match->PlayingBack(); }};
    if (const BoardGeometry* geometry = board->DropBoard()) {
        landing.track.assign(geometry->track.begin(), geometry->track.end());
    }
    // Outside a running match the drops are passed as null, not as an empty list.
    airdrops->Sync(std::move(landing), room.matchId, room.dropClock, room.Running() ? &room.drops : nullptr);
}

void MatchDriver::FollowMatch(const RoomDetail& room) {
    if (room.matchId != matchId) {
        // The others may have gone on without the player, whose seat was given away meanwhile.
        if (room.SeatOf(SignIn::userId) != mySeat) {
            // Closed before the room page is shown, and the return keeps the code below from
            // feeding another player's match to this board.
            CloseBoard();
            return lobby.ShowRoom(room);
        }
        SwitchMatch(room);
    }
    board->PollDrives = true;
    FeedStep(room);

    // `Claim` is not even asked while a step is still out, so one turn is not played by two auto
    // steps at once.
    if (!autoStep.Running() && autoPlayer.Claim(room, mySeat)) autoStep = Run(AutoStep(room));
    // Counting a take-back in progress as barred keeps the next polls from sending a second one.
    const TakeBackRule::Situation now{
        .mySeat = mySeat, .playingBack = board->PlayingBack(), .barred = autoPlayer.On() || takeBack.Running()};
    if (takeBackRule.Due(room, now)) takeBack = Run(TakeBack());
}

void MatchDriver::FeedStep(const RoomDetail& room) {
    // A step that arrives during playback is held, not played over the one on show; a later poll
    // gets it from `steps.Next`.
    if (board->PlayingBack()) return steps.Hold(room);

    if (const std::optional<StepFeed::Step> step = steps.Next(room)) {
        HandPack(*board, step->room);
        board->PlayPolled(step->room, step->from);
    } else {
        LudoDie::ClearPopups();
        HandPack(*board, room);
        board->NoteServer(room);
    }
}

void MatchDriver::FollowEnd(const RoomDetail& room) {
    // The polls that told of the last moves may have been lost.
    if (room.Ended() && !endPrompt && !std::ranges::equal(board->ShownPlanes(), room.planes)) board->CatchUp(room);
    board->StopPlayback();
    steps.Clear();
    if (room.League()) return lobby.OpenLeague();
    // The first poll after the end opens the prompt and later ones just update it, so the balance
    // below is pulled once per match.
    if (endPrompt) return endPrompt->Follow(room);
    // A seat without a place has no result to show, so no prompt opens.
    if (room.SeatAt(mySeat).place <= 0) return;

    SignIn::PullBalance();
    endPrompt = EndPrompt::Open(*backBar, room, mySeat,
                                {.leave = [this] { lobby.Run(lobby.Actions().Leave()); },
                                 .nextMatch =
                                     [this](const RoomDetail& next) {
                                         // A poll that is still out would bring the old results back.
                                         watcher.Stop();
                                         SwitchMatch(next);
                                         watcher = Run(WatchTurn());
                                     }});
}

void MatchDriver::SwitchMatch(const RoomDetail& room) {
    // The member is emptied along with the prompt, so that `FollowEnd` opens a new one when the
    // next match ends.
    if (endPrompt) std::exchange(endPrompt, nullptr)->Owner().Destroy();
    // Set before the calls below, which announce and join whatever `matchId` holds.
    matchId = room.matchId;
    takeBackRule = {};
    AnnounceMatch();
    net->Begin(matchId);
    hud->Rebind(matchId, room.stake);
    CatchUp(room);
}

void MatchDriver::CatchUp(const RoomDetail& room) {
    HandPack(*board, room);
    board->CatchUp(room);
    // Tells the feed that the board already stands at this step, so that it is not played again as
    // a new one.
    steps.CaughtUp(room.step);
}

// The player's turn

void MatchDriver::ToggleAuto() {
    autoPlayer.Toggle();
    PaintAuto();
}

void MatchDriver::PaintAuto() {
    hud->PaintAuto(autoPlayer.On());
    board->SetRollHidden(autoPlayer.On());
}

// Takes the room by value, because the task runs on after the poll's reply is gone.
Task MatchDriver::AutoStep(RoomDetail room) {
    // A limit on the wait, not a delay: begun at 100 s, the step goes ahead as soon as playback
    // ends, or at 108 s if it has not.
    const double deadline = Clock::Now() + AutoPatienceSeconds;
    while (board->PlayingBack() && Clock::Now() < deadline) co_await NextFrame();

    bool accepted = false;
    if (room.playPhase.empty() || room.playPhase == "待掷骰") {
        accepted = co_await ServerRoll();
    } else if (const std::optional<int> plane = AutoPlayer::ChoosePlane(room, mySeat)) {
        accepted = co_await ServerPick(*plane, NoShot);
    }
    // Also reached when `ChoosePlane` finds no plane, since nothing was sent and `accepted` is
    // still false.
    if (!accepted) autoPlayer.Release();
}

Task MatchDriver::TakeBack() {
    // The reply is not read; the next poll shows what came of it.
    co_await LobbyApi::PostRoom(roomId, "/resume");
}

TaskOf<bool> MatchDriver::ServerRoll() {
    const RoomReply reply = co_await LobbyApi::Roll(matchId);
    if (!reply.accepted) ShowPlayNote(PlayerText(reply.Words(), "现在不能掷"));
    co_return reply.accepted;
}

TaskOf<bool> MatchDriver::ServerPick(int plane, int shot) {
    const RoomReply reply = co_await LobbyApi::Pick(matchId, plane, shot);
    if (!reply.accepted) ShowPlayNote(PlayerText(reply.Words(), "这架现在不能走"));
    co_return reply.accepted;
}

void MatchDriver::ShowPlayNote(std::string message) {
    // Stops the earlier note first, so that two never share the same place.
    playNote.Stop();
    playNote = Run(HoldPlayNote(std::move(message)));
}

Task MatchDriver::HoldPlayNote(std::string message) {
    while (!backBar) co_await NextFrame();

    const LudoSideFit fit = LudoUiFit::Measure(UiRect::Of(*backBar));
    // The distance from the top edge, 28 units clear of the bar: a bar 60 units high puts the line
    // at 88.
    const float belowBar = LudoScreen::PhonePx(fit.canvasH, LudoScreen::PhoneBarPx) + 28;
    const Place place{Anchor::TopLeft, {BoardView::Width(), 1}, Anchor::Top, {0, -belowBar}, {-48, 48}};
    const OwnedObject line{Kit::Text(*backBar, message, place, {.size = 28, .bold = true, .color = {1, 0.86f, 0.35f}})
                               .SetOutline({0.02f, 0.04f, 0.08f, 0.85f}, {2, -2})
                               .Owner()};
    // `line` owns the text, so the note disappears when this wait ends and the coroutine finishes.
    co_await Seconds(PlayNoteSeconds);
}

}  // namespace ludo
