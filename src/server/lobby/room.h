#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "server/lobby/table.h"

namespace ludo::server {

struct Member {
    Account* account = nullptr;
    Time enteredAt;
    Time lastSeen;
    /// -1 while standing.
    int seat = -1;
    bool ready = false;
    /// Left in mid-match, which keeps the seat.
    bool left = false;
};

struct VoiceNote {
    int seq = 0;
    int seat = -1;
    std::string player;
};

/// Four seats, the people on and around them, and their matches. Every action refuses an account that may not take it.
class Room {
public:
    static constexpr int MaxStake = 10'000;

    Room(Venue& shared, int roomId, Terms roomTerms, std::string entryCode);

    /// Refuses a missing or wrong code and a full room.
    void RequireAdmission(const std::string& offeredCode) const;
    /// Whether that is the room's code, or the room has none.
    bool Opens(const std::string& offeredCode) const { return code.empty() || offeredCode == code; }
    /// The first to come is the owner.
    void Add(Account& account);
    /// Notes that the member's client is alive. Refuses anyone else.
    Member& Visit(const Account& account);
    /// The member is at the board again.
    void Return(const Account& account);
    /// Also restarts their turn clock.
    void Resume(const Account& account);
    /// In mid-match a player keeps the seat, and the server plays it.
    void Leave(const Account& account);
    /// Gives up the seat too.
    void Remove(const Account& account);

    void Sit(const Account& account, int seat);
    void Ready(const Account& account);
    /// Nobody is ready for a stake that they have not seen.
    void SetStake(const Account& account, int stake);
    void Kick(const Account& account, int seat);
    void Dismiss(const Account& account);

    bool CanStart() const;
    /// Bots take the free seats.
    Table& Start();
    /// Runs the match, and drops members who have long been silent.
    void Update();
    const VoiceNote& NoteVoice(const Member& speaker);

    int Id() const { return id; }
    const Terms& Rules() const { return terms; }
    bool IsLocked() const { return !code.empty(); }
    /// In the order they came; the first is the owner.
    std::span<const Member> Members() const { return members; }
    const Member* Find(const Account& account) const;
    const Member* On(int seat) const;
    bool IsAway(const Member& member) const;
    bool IsRunning() const { return table && table->IsRunning(); }
    /// Whether the account has a seat in the running match.
    bool IsPlaying(const Account& account) const { return IsRunning() && table->SeatOf(account) >= 0; }
    /// Whether it has one that it may not give up for another room.
    bool Holds(const Account& account) const { return IsPlaying(account) && (terms.stake > 0 || terms.IsLeague()); }
    /// The running or the last match; null before the first.
    Table* LastTable() const { return table.get(); }
    const std::deque<VoiceNote>& Voices() const { return voices; }

private:
    Member& VisitBetweenMatches(const Account& account);
    void RequireOwner(const Account& account);
    void Unready();

    Venue& venue;
    int id;
    Terms terms;
    std::string code;
    std::vector<Member> members;
    std::unique_ptr<Table> table;
    std::deque<VoiceNote> voices;
};

}  // namespace ludo::server
