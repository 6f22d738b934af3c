#pragma once

#include <list>

#include "play/play_test.h"
#include "scripted_player/scripted_player.h"

namespace ludo {

/// The real game with the taps that lead to a room and into a match, and other players to meet there.
class RoomPlay : public PlayTest {
protected:
    enum class Board { Classic, India };

    // The player's way, each step from where the one before it ends

    void OpenHall(Board board = Board::Classic);
    void CreateRoom(const std::string& code = {});
    void SetStake(int stake);
    void Sit(int seat);
    /// Taps the ready key, and waits for the board.
    void StartMatch();
    /// Waits for a board to open, and closes the guide that the classic one shows.
    void AwaitBoard();

    /// All of that from a fresh start, on the yellow seat, against three bots.
    void StartPractice(Board board = Board::Classic);
    /// Likewise against three `rivals`, on the other seats.
    void StartStaked(int stake, Board board = Board::Classic);

    // On the classic board

    /// Waits for the player's turn, and throws that face.
    void Throw(int face);
    /// Waits until the board asks for a plane, and taps that one.
    void Pick(int plane);
    /// The seat is to throw, and wins with a 1 and its last plane.
    static server::Opening AboutToWin(int seat, Board board = Board::Classic);

    ScriptedPlayer& AddRival() { return rivals.emplace_back(Server().Port()); }
    std::list<ScriptedPlayer> rivals;
};

}  // namespace ludo
