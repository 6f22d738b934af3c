/*
 * Leads the player between the home page, the hall, the league, the waiting room and the boards.
 * Snapshots of a room go to `ShowRoom`, which picks the board or a page from the match's state,
 * the player's seat and `holdRoom`. Changes to another place pass through `LeaveRoom`, which
 * closes or holds the boards, disconnects and clears `CurrentRoom::id`. Boards live partly outside
 * the lobby, so one that is held can outlast it until the next `Open` or `Close`.
 */
#include "lobby/ludo_lobby.h"

#include "account/ludo_account_ui.h"
#include "audio/ludo_sfx.h"
#include "engine/platform/device.h"
#include "india/india_hotseat.h"
#include "lobby/home_page.h"
#include "lobby/launch_link.h"
#include "lobby/league_page.h"
#include "lobby/lobby_sheets.h"
#include "lobby/room_hall.h"
#include "lobby/waiting_room.h"
#include "match/ludo_match.h"
#include "panel/rules_sheet.h"
#include "session/current_room.h"

namespace ludo {
namespace {

using Backdrop = LobbyShell::Backdrop;

Ref<LudoLobby> current;

}  // namespace

void LudoLobby::Open(int room, std::string word) {
    // The board of the room stays on show until the room answers.
    Close(room > 0);
    LudoAccountUI::ShowChip(false);
    // `Wake` has to have run by the time `Add` returns, since `Shell` dereferences what it
    // creates.
    LudoLobby& lobby = Object::Create("大厅").Add<LudoLobby>();
    current = lobby;
    if (room > 0) {
        // The player was on the room's board a moment ago.
        lobby.Shell().Hide();
        lobby.returningTo = room;
        return lobby.Entry().Return(room, std::move(word));
    }
    lobby.ShowGamePick();
    if (!word.empty()) lobby.Shell().FlashLine(word);

    // The home page is already up, so a link that leads nowhere leaves the player there. A league
    // link replaces it.
    LaunchLink link = LaunchLink::Parse(Device::LaunchAddress());
    if (link.room > 0) lobby.Entry().Enter(link.room);
    if (link.league) lobby.OpenLeague(std::move(link.cupAlias));
}

void LudoLobby::Close(bool holdBoard) {
    // Without a lobby only a held board can be left. Signing out with `Close(true)` and then
    // `Open(12)` closes twice, and the second time must leave the board alone; `Open()` closes
    // with false and so removes it.
    if (!current) {
        if (holdBoard) return;
        MatchDriver::DropHeldBoard();
        if (IndiaHotseat* india = IndiaHotseat::Current(); india && india->Held()) {
            IndiaHotseat::Close();
            LudoMatch::FrameCamera();
        }
        LudoSfx::StopBoardMusic();
        return;
    }
    current->LeaveRoom(holdBoard);
    current->Owner().SetActive(false);
    // `current` is emptied before the destruction, which happens at the end of the frame. The old
    // lobby's `OnDestroy` then sees that it is no longer current, and does not clear a room number
    // that its successor has set meanwhile.
    std::exchange(current, nullptr)->Owner().Destroy();
}

LudoLobby* LudoLobby::Current() {
    return current.Get();
}

void LudoLobby::Wake() {
    // Built here and not as a plain member because it needs the owner.
    shell.emplace(Owner());
    driver = Owner().Add<MatchDriver>(*this);
}

void LudoLobby::Update() {
    shell->FitLobby();
    entry.Update();
}

void LudoLobby::OnDestroy() {
    if (current.Get() == this) CurrentRoom::id = 0;
}

void LudoLobby::ShowGamePick() {
    LeaveRoom();
    shell->Show<HomePage>(Backdrop::Arrival, *this);
}

void LudoLobby::LoadHall() {
    LeaveRoom();
    shell->Show<RoomHall>(Backdrop::Hall, *this);
}

void LudoLobby::OpenLeague(std::string expectedAlias) {
    LeaveRoom();
    shell->Show<LeaguePage>(Backdrop::Arrival, *this, std::move(expectedAlias));
}

void LudoLobby::ShowRules() {
    rulesSheet = Owner().AddChild("规则");
    BuildRulesSheet(*rulesSheet, false, [this] { rulesSheet.Reset(); });
}

// League rooms are sorted out first, then a change of room leaves the old one. If `returningTo` is
// 12 and room 12 answers, the held board stays and the mark is used up; if room 15 answers, the
// board is closed. Further snapshots of the same room skip this step, so they do not disconnect.
void LudoLobby::ShowRoom(RoomDetail room) {
    if (room.League() && (holdRoom || !room.Running())) return OpenLeague();
    // The board held on the way back into the room stays until the room's own is on show.
    if (room.id != CurrentRoom::id) LeaveRoom(room.id == std::exchange(returningTo, 0));
    CurrentRoom::id = room.id;
    shown = std::move(room);

    // A snapshot without a kind keeps the one known so far.
    if (!shown.kind.empty()) gameKind = shown.kind;
    if (gameKind != KindLudo && gameKind != KindIndia) {
        // Reset before any page is shown, because `gameKind` also decides which hall opens later.
        gameKind = KindLudo;
        // Home stands behind the notice, since on the way back into a room nothing else may be on show.
        ShowGamePick();
        return LobbySheets::ShowNotice(shell->Root(), "没有这个玩法", [this] { ShowGamePick(); });
    }

    // The wish to stay in the waiting room ends with the match, so the next match in this room
    // opens its board by itself.
    if (!shown.Running()) holdRoom = false;
    // `SeatOf` gives an optional, so seat 0 counts as seated. A spectator gets the waiting room,
    // and opens the board only through `ShowBoard`.
    if (shown.Running() && shown.SeatOf(SignIn::userId) && !holdRoom) return ShowBoard();
    CloseBoards();
    shell->Show<WaitingRoom>(Backdrop::Hall, *this, shown);
}

void LudoLobby::ShowBoard() {
    holdRoom = false;
    const IndiaHotseat* india = IndiaHotseat::Current();
    // Snapshots keep coming during a match, and an open board must not be rebuilt by them. A held
    // India board does not count as open, so a live one takes its place.
    if (driver->IsOpen() || (india && !india->Held())) return;
    // -1 tells the board that the player only watches.
    const int seat = shown.SeatOf(SignIn::userId).value_or(-1);
    if (gameKind == KindIndia) return OpenIndiaBoard(seat);
    driver->OpenBoard(shown, seat);
}

void LudoLobby::OpenIndiaBoard(int seat) {
    // The board can outlive this lobby, so its exit checks the reference first.
    IndiaSetup setup{.onExit =
                         [lobby = Ref(*this)] {
                             if (lobby) lobby->ReturnFromIndia();
                         },
                     .seat = seat,
                     .roomId = shown.id,
                     .matchId = shown.matchId,
                     .roomStake = shown.stake,
                     .serverBook = shown.rules == KindIndia};
    for (int i = 0; i < SeatCount; ++i) {
        setup.companion[i] = shown.seats[i].bot || shown.seats[i].away;
        setup.seatWho[i] = shown.seats[i].player;
    }
    // The position is handed over only for a running match whose rules are India's; otherwise the
    // setup keeps its defaults.
    if (setup.serverBook && shown.Running()) {
        setup.livePlanes = shown.planes;
        setup.liveTurn = shown.turn;
        setup.livePhase = shown.playPhase;
        setup.liveDice = shown.dice;
    }
    if (shown.pack) setup.pack = *shown.pack;

    shell->Hide();
    IndiaHotseat::Open(setup);
}

void LudoLobby::ReturnFromIndia() {
    CloseBoards();
    // Leaves an empty canvas that catches taps until the room's snapshot arrives and picks a page.
    shell->ClearPage();
    SignIn::PullBalance();
    ReturnToRoom();
}

void LudoLobby::ReturnToRoom() {
    // Set before the refresh, since the snapshot would otherwise send a seated player straight
    // back to the board.
    holdRoom = true;
    Run(actions.RefreshRoom());
}

void LudoLobby::LoseRoom(std::string_view refusal) {
    if (CurrentRoom::LeaguePlaying()) {
        OpenLeague();
    } else {
        LoadHall();
    }
    // Said after the new page is up, because `FlashLine` drops messages while the canvas is
    // hidden, as it is over a board.
    shell->FlashLine(PlayerText(refusal, {}));
    // The stake of a match that was called off has come back.
    SignIn::PullBalance();
}

void LudoLobby::Complain(std::string_view message, float rise) {
    // An open board hides the canvas, so the boards are asked first and the page is the last
    // resort.
    if (driver->IsOpen()) return driver->ShowPlayNote(std::string{message});
    // Over the board, as the classic one has it, so that a folded side panel does not take it away.
    if (IndiaHotseat* india = IndiaHotseat::Current()) return india->Tell(message);
    shell->Complain(message, rise);
}

// Clears `holdRoom` as well, so that a choice made in one room does not carry over to the next.
void LudoLobby::LeaveRoom(bool holdBoard) {
    CloseBoards(holdBoard);
    driver->Disconnect();
    CurrentRoom::id = 0;
    holdRoom = false;
}

void LudoLobby::CloseBoards(bool holdBoard) {
    IndiaHotseat* india = IndiaHotseat::Current();
    if (holdBoard) {
        // Their music plays on with them.
        driver->HoldBoard();
        if (india) india->Hold();
        return;
    }
    // Called even when no board is open, as is the stop of the music, so callers need not check
    // first. The camera is reframed only after an India board.
    driver->CloseBoard();
    if (india) {
        IndiaHotseat::Close();
        LudoMatch::FrameCamera();
    }
    LudoSfx::StopBoardMusic();
}

}  // namespace ludo
