#pragma once

#include <string>

#include "lobby/lobby_api.h"

namespace ludo {

class LudoLobby;

/// The ways into a room: creating one, entering one, and inviting a friend.
class RoomEntry {
public:
    explicit RoomEntry(LudoLobby& owner) : lobby(owner) {}

    /// Asks for the password of a new room of the lobby's game, and creates it.
    void AskCreate();
    /// Asks for the room's password, and enters it.
    void AskEnter(int roomId);
    void Enter(int roomId, std::string password = {});
    /// Back into a room that the player is a member of, which needs no password: to its board when they sit in its
    /// running match. `word` is said there, unless it is empty or the room is lost. Until the room answers nothing of
    /// it is on show, so a tap meanwhile is lost too, and then `SignIn::LostOnTheWay` is said in place of an empty
    /// word.
    void Return(int roomId, std::string word);
    /// Once a frame, for the taps on the way back into a room.
    void Update();

    /// In a room this copies its link. Elsewhere it creates a public room, and offers the link of that.
    void AskInvite();

private:
    enum class Then { Wait, OfferLink };

    Task CreateRoom(std::string password, Then then);
    Task RequestEntry(int roomId, std::string password);
    /// Shows where the server's answer to an entry leads.
    void TakeEntry(int roomId, const RoomReply& reply);
    Task Rejoin(int roomId, std::string word);
    /// Deals with a refusal that names the room in which the player is still held; false for any other.
    bool OpenedPull(const RoomReply& reply);
    void CopyRoomLink(int roomId);

    LudoLobby& lobby;
    bool creating = false;
    bool returning = false;
    bool tappedOnTheWay = false;
};

}  // namespace ludo
