/*
 * Owns the rooms and keeps an account in one at a time by evicting it from the old room before it
 * is added to the next. Two indexes lead from an account and from a match to a room id. The
 * account's entry may name a room it has left, hence the check for a running seat in Playing and
 * Holding. Update runs the rooms, starts those that can, and sweeps out the empty ones last.
 */
#include "server/lobby/rooms.h"

#include <utility>

#include "engine/core/log.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

bool IsRoomCode(const std::string& code) {
    return code.size() >= 4 && code.size() <= 8 && code.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

Room& Rooms::Open(int id, Terms terms, const std::string& code) {
    return rooms.try_emplace(id, venue, id, std::move(terms), code).first->second;
}

void Rooms::Admit(Room& room, Account& account) {
    // Evict finds the old room through lastRoomOf, so it must run before that entry is
    // overwritten.
    Evict(account);
    room.Add(account);
    lastRoomOf[account.key] = room.Id();
}

Room& Rooms::Create(Account& owner, GameKind kind, const std::string& code) {
    Require(code.empty() || IsRoomCode(code), Refusals::BadRoomCode);
    Room& room = Open(venue.ledger.NewRoomId(), {.kind = kind}, code);
    Admit(room, owner);
    return room;
}

void Rooms::Enter(Room& room, Account& account, const std::string& code) {
    if (room.Find(account)) return room.Return(account);
    // Checked before Admit, so that a refused player keeps the room they have.
    room.RequireAdmission(code);
    Admit(room, account);
}

// Skips the checks for admission and readiness: the four are added and seated directly, and the
// match starts at once. Room number 42 becomes 1,000,000,042.
void Rooms::StartLeagueMatch(GameKind kind, const std::string& week, const Players& players) {
    Room& room = Open(CupBase + venue.ledger.NewRoomId(), {.kind = kind, .leagueWeek = week}, "");
    for (int seat = 0; seat < SeatCount; ++seat) {
        Admit(room, *players[seat]);
        room.Sit(*players[seat], seat);
    }
    Start(room);
}

void Rooms::Evict(const Account& account) {
    if (Room* room = Of(account)) room->Remove(account);
}

void Rooms::StartIfReady(Room& room) {
    if (room.CanStart()) Start(room);
}

void Rooms::Start(Room& room) {
    Table& table = room.Start();
    latestMatch = table.Id();
    roomOfMatch[table.Id()] = room.Id();
    // The opening is taken out as it is used, so it arranges one match and no other.
    if (const auto opening = std::exchange(nextOpening, std::nullopt)) table.Game().Arrange(*opening, /*asStep=*/false);
}

void Rooms::Update() {
    for (auto& [id, room] : rooms) {
        Log::Guarded("a room", [&] {
            room.Update();
            StartIfReady(room);
        });
    }
    // Waits for the loop to end, since erasing a room inside it would invalidate the iterator in
    // use.
    Sweep();
}

void Rooms::Sweep() {
    if (std::erase_if(rooms, [](const auto& entry) { return entry.second.Members().empty(); }) == 0) return;
    const auto isGone = [&](const auto& entry) { return !rooms.contains(entry.second); };
    std::erase_if(roomOfMatch, isGone);
    std::erase_if(lastRoomOf, isGone);
}

Room* Rooms::Find(int id) {
    const auto found = rooms.find(id);
    return found == rooms.end() ? nullptr : &found->second;
}

Room* Rooms::OfMatch(int matchId) {
    const auto found = roomOfMatch.find(matchId);
    return found == roomOfMatch.end() ? nullptr : Find(found->second);
}

Room* Rooms::Of(const Account& account) {
    const auto found = lastRoomOf.find(account.key);
    return found == lastRoomOf.end() ? nullptr : Find(found->second);
}

Room* Rooms::Playing(const Account& account) {
    Room* room = Of(account);
    return room && room->IsPlaying(account) ? room : nullptr;
}

Room* Rooms::Holding(const Account& account) {
    Room* room = Of(account);
    return room && room->Holds(account) ? room : nullptr;
}

}  // namespace ludo::server
