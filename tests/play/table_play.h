#pragma once

#include "play/room_play.h"

namespace ludo {

/// The real game as yellow, at a table with three rivals who stay present and throw only when the test says so.
class TablePlay : public RoomPlay {
protected:
    /// Launches the game to its home page, with the three rivals signed in.
    void LaunchWithRivals();
    /// Launches the game, and seats all four in a waiting room.
    void SitDown(Board board = Board::Classic, int stake = 100);
    /// The second half of that, from the hall.
    void SeatAll(int stake);
    void ReadyAll();
    /// All four get ready; returns once the board shows.
    void Begin(const server::Opening& opening = {});
    /// Launches the game, and plays its way into a classic league match.
    void BeginLeague();
    /// Lets blue win, and waits for the results.
    void Finish();
    /// From the results to the next match.
    void Rematch();

    /// Gives a rival the turn, unless it has it, and lets it throw that face.
    void RivalThrows(int seat, int face);
    /// Taps a key of the settings sheet.
    void TapSetting(std::string_view key);

    ScriptedPlayer& Rival(int seat) { return *std::next(rivals.begin(), seat - Seat::Blue); }

private:
    void PollAsRivals();

    double nextPoll = 0;
};

}  // namespace ludo
