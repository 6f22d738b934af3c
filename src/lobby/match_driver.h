#pragma once

#include <optional>
#include <string>

#include "lobby/auto_player.h"
#include "lobby/step_feed.h"
#include "lobby/take_back_rule.h"
#include "look/kit.h"

namespace ludo {

class ClassicHud;
class EndPrompt;
class LudoLobby;
class LudoMatch;
class LudoNetClient;
class StarDelivery;

/// Plays a room's classic matches on the board: sends the player's throws and picks, polls the room and hands each new
/// step to the board, and carries on through the results into a rematch.
class MatchDriver final : public Component {
public:
    explicit MatchDriver(LudoLobby& owner) : lobby(owner) {}

    /// Resumes the player's `seat` in the room's running match, and gives the screen to the board.
    void OpenBoard(const RoomDetail& room, int seat);
    /// Also while it is opening.
    bool IsOpen() const { return roomId > 0; }
    /// Takes the board's display away. The match channel stays connected.
    void CloseBoard();
    /// Closes as `CloseBoard` does, but leaves the board and its display on show as they are, doing nothing, also once
    /// the driver is gone: for the way back into the room after signing in again. The next board to open takes the
    /// held display away, and so does `CloseBoard` of any driver, or `DropHeldBoard`.
    void HoldBoard();
    static void DropHeldBoard();
    void Disconnect();

    /// A short line over the board. One that comes while the board is opening waits for that.
    void ShowPlayNote(std::string message);

private:
    void OnDestroy() override;

    Task Resume();
    void InstallHooks();
    void BuildDisplay(int stake);
    void AnnounceMatch();

    Task WatchTurn();
    void FollowMatch(const RoomDetail& room);
    void FollowEnd(const RoomDetail& room);
    void SwitchMatch(const RoomDetail& room);
    void CatchUp(const RoomDetail& room);
    void FeedStep(const RoomDetail& room);
    void SyncDisplay(const RoomDetail& room);

    void ToggleAuto();
    void PaintAuto();
    Task AutoStep(RoomDetail room);
    Task TakeBack();
    /// These two tell whether the server took it.
    TaskOf<bool> ServerRoll();
    TaskOf<bool> ServerPick(int plane, int shot);
    Task HoldPlayNote(std::string message);

    LudoLobby& lobby;
    int roomId = 0;
    int matchId = 0;
    int mySeat = -1;
    /// The last match whose start was heard.
    int sfxMatchId = 0;

    Ref<LudoMatch> board;
    Ref<LudoNetClient> net;
    /// The canvas of the match, which holds the next three.
    OwnedObject backBar;
    Ref<ClassicHud> hud;
    Ref<StarDelivery> airdrops;
    Ref<EndPrompt> endPrompt;

    StepFeed steps;
    TakeBackRule takeBackRule;
    AutoPlayer autoPlayer;
    TaskHandle watcher, takeBack, autoStep, playNote;
};

}  // namespace ludo
