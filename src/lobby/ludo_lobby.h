#pragma once

#include <string>

#include "lobby/lobby_shell.h"
#include "lobby/match_driver.h"
#include "lobby/room_actions.h"
#include "lobby/room_entry.h"

namespace ludo {

/// Everything between signing in and a board: it knows which page or board is shown, and leads from one to the next.
/// The room that it has open is CurrentRoom::id.
class LudoLobby final : public Component {
public:
    /// Replaces the lobby there is, and shows the home page or wherever the launch address leads. With `room` it goes
    /// back into that room instead, as a member who needs no password, and says `word` once there, and the board that
    /// is on show stays there until the room answers; without one, `word` is said on the home page.
    static void Open(int room = 0, std::string word = {});
    /// With `holdBoard` the board on show stays there, doing nothing, for the `Open` of its room that follows: the way
    /// back into it after signing in again. Without, it also takes away a board that was held so.
    static void Close(bool holdBoard = false);
    /// None while signed out.
    static LudoLobby* Current();

    /// The home page.
    void ShowGamePick();
    /// The rooms of `gameKind`.
    void LoadHall();
    void OpenLeague(std::string expectedAlias = {});
    void ShowRules();

    /// Where every snapshot of the player's room leads: to its board when they sit in a running match, to the league
    /// for a league room that they do not play in, else to the waiting room.
    void ShowRoom(RoomDetail room);
    /// The board of the room that was shown last.
    void ShowBoard();
    /// From a board to the waiting room, while the match goes on.
    void ReturnToRoom();
    /// From a room that the player has lost to where it was entered from, with the server's words for it.
    void LoseRoom(std::string_view refusal);

    /// A refusal over the waiting room, `rise` above the page's bottom, or over the board that opened in its place.
    void Complain(std::string_view message, float rise);

    LobbyShell& Shell() { return *shell; }
    RoomEntry& Entry() { return entry; }
    RoomActions& Actions() { return actions; }

    /// KindLudo or KindIndia.
    std::string gameKind{KindLudo};

private:
    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    void LeaveRoom(bool holdBoard = false);
    void CloseBoards(bool holdBoard = false);
    void OpenIndiaBoard(int seat);
    void ReturnFromIndia();

    std::optional<LobbyShell> shell;
    RoomEntry entry{*this};
    RoomActions actions{*this};
    Ref<MatchDriver> driver;
    OwnedObject rulesSheet;

    RoomDetail shown;
    /// The player has chosen to see the room although its match runs.
    bool holdRoom = false;
    /// The room whose board was held on show when the lobby opened, until the room answers.
    int returningTo = 0;
};

}  // namespace ludo
