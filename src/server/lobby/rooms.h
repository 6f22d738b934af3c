#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/lobby/room.h"

namespace ludo::server {

/// Every room. A player is in at most one of them, and a room ends with its last member.
class Rooms {
public:
    /// League rooms are numbered from here.
    static constexpr int CupBase = 1'000'000'000;

    explicit Rooms(const Venue& shared) : venue(shared) {}

    /// These take their players out of the rooms that they were in; none of them may be `Holding`.
    Room& Create(Account& owner, GameKind kind, const std::string& code);
    void Enter(Room& room, Account& account, const std::string& code);
    void StartLeagueMatch(GameKind kind, const std::string& week, const Players& players);
    /// Takes the account out of its room, and out of its match.
    void Evict(const Account& account);

    void StartIfReady(Room& room);
    void Update();
    /// Forgets the rooms that have no members.
    void Sweep();

    /// Both are null when there is none. A room answers to all the matches it has had.
    Room* Find(int id);
    Room* OfMatch(int matchId);
    /// The room in whose running match the account has a seat, or null.
    Room* Playing(const Account& account);
    /// The same, when the account may not leave that match for another room.
    Room* Holding(const Account& account);
    /// Oldest first.
    const std::map<int, Room>& All() const { return rooms; }

    void SetOpening(Opening opening) { nextOpening = std::move(opening); }
    int LatestMatch() const { return latestMatch; }

private:
    Room& Open(int id, Terms terms, const std::string& code);
    void Admit(Room& room, Account& account);
    Room* Of(const Account& account);
    void Start(Room& room);

    Venue venue;
    std::map<int, Room> rooms;
    std::unordered_map<int, int> roomOfMatch;
    /// The room that each account entered last, and may have left since.
    std::unordered_map<int, int> lastRoomOf;
    std::optional<Opening> nextOpening;
    int latestMatch = 0;
};

}  // namespace ludo::server
