/*
 * Keeps the members of one room and decides who may act, when a match can start and when a silent
 * member goes. A member's request first renews their last-seen time, then checks the state, and
 * changes it last. Members stay in order of arrival, so the owner is the first entry and the next
 * one inherits. The match itself runs in the table, which is kept after its end until another
 * match replaces it.
 */
#include "server/lobby/room.h"

#include <algorithm>

#include "server/texts.h"

namespace ludo::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MaxMembers = 8;
constexpr std::size_t VoiceNotesKept = 4;
/// Clients poll at least once a second, except while a move plays.
constexpr auto AwayAfter = 20s;
constexpr auto DroppedAfter = 3min;
/// A practice match waits this long for a newcomer to sit down, so that an onlooker cannot block it.
constexpr auto TimeToSit = 30s;

}  // namespace

Room::Room(Venue& shared, int roomId, Terms roomTerms, std::string entryCode)
    : venue(shared), id(roomId), terms(std::move(roomTerms)), code(std::move(entryCode)) {}

const Member* Room::Find(const Account& account) const {
    const auto member = std::ranges::find(members, &account, &Member::account);
    return member == members.end() ? nullptr : &*member;
}

const Member* Room::On(int seat) const {
    const auto member = std::ranges::find(members, seat, &Member::seat);
    return member == members.end() ? nullptr : &*member;
}

bool Room::IsAway(const Member& member) const {
    return member.left || venue.clock.Now() - member.lastSeen > AwayAfter;
}

void Room::RequireAdmission(const std::string& offeredCode) const {
    Require(!terms.IsLeague(), Refusals::NotInLeague);
    Require(!IsLocked() || !offeredCode.empty(), Refusals::CodeNeeded);
    Require(Opens(offeredCode), Refusals::WrongRoomCode);
    Require(members.size() < MaxMembers, Refusals::RoomFull);
}

void Room::Add(Account& account) {
    members.push_back({.account = &account, .enteredAt = venue.clock.Now(), .lastSeen = venue.clock.Now()});
}

Member& Room::Visit(const Account& account) {
    const auto member = std::ranges::find(members, &account, &Member::account);
    Require(member != members.end(), Refusals::NotMember);
    member->lastSeen = venue.clock.Now();
    return *member;
}

Member& Room::VisitBetweenMatches(const Account& account) {
    Member& member = Visit(account);
    Require(!IsRunning(), Refusals::StillPlaying);
    // A league room takes seating until its table exists, as StartLeagueMatch needs, and no
    // changes after that.
    Require(!terms.IsLeague() || !table, Refusals::NotInLeague);
    return member;
}

void Room::RequireOwner(const Account& account) {
    Require(&VisitBetweenMatches(account) == &members.front(), Refusals::NotOwner);
}

void Room::Return(const Account& account) {
    Visit(account).left = false;
}

void Room::Resume(const Account& account) {
    Return(account);
    if (IsPlaying(account)) table->Game().RestartClock(table->SeatOf(account));
}

void Room::Leave(const Account& account) {
    Visit(account).left = true;
    // In mid-match the mark is enough: the member counts as away at once, and Update removes them
    // when the match is over.
    if (!IsPlaying(account)) Remove(account);
}

void Room::Remove(const Account& account) {
    // The seat is given up before the member is erased, so if the booking throws they are still
    // here. An account that is no member is passed over, which Rooms::Evict relies on.
    if (IsPlaying(account)) table->GiveUp(table->SeatOf(account));
    std::erase_if(members, [&](const Member& member) { return member.account == &account; });
}

void Room::Sit(const Account& account, int seat) {
    Member& member = VisitBetweenMatches(account);
    if (member.seat == seat) return;
    Require(!On(seat), Refusals::SeatTaken);
    member.seat = seat;
    member.ready = false;
}

void Room::Ready(const Account& account) {
    // A second tap may arrive after the first has started the match.
    if (IsPlaying(account)) return Return(account);
    Member& member = VisitBetweenMatches(account);
    Require(member.seat >= 0, Refusals::NotSeated);
    Require(account.balance >= terms.stake, Refusals::TooPoor);
    member.ready = true;
}

void Room::SetStake(const Account& account, int stake) {
    RequireOwner(account);
    Require(stake >= 0 && stake <= MaxStake, Refusals::BadStake);
    if (stake != terms.stake) Unready();
    terms.stake = stake;
}

void Room::Kick(const Account& account, int seat) {
    RequireOwner(account);
    const auto member = std::ranges::find(members, seat, &Member::seat);
    // A ready player cannot be kicked unless away, and the owner cannot kick themselves. The one
    // kicked stands up but stays a member.
    Require(member != members.end() && member->account != &account && (!member->ready || IsAway(*member)),
            Refusals::CannotKick);
    member->seat = -1;
    member->ready = false;
    venue.events.Kicked(id, seat);
}

void Room::Dismiss(const Account& account) {
    RequireOwner(account);
    members.clear();
}

void Room::Unready() {
    for (Member& member : members) member.ready = false;
}

// Seated members must be ready and present. At stake 0 two of them can start with bots, but a
// newcomer who came 10 s ago and still stands holds them up for as much as 20 s more. At any other
// stake four must be seated, and a full table waits for no newcomer.
bool Room::CanStart() const {
    if (IsRunning()) return false;
    int seated = 0;
    bool newcomer = false;
    for (const Member& member : members) {
        if (member.seat >= 0 && (!member.ready || IsAway(member))) return false;
        seated += member.seat >= 0;
        newcomer |= member.seat < 0 && venue.clock.Now() - member.enteredAt < TimeToSit;
    }
    return seated == SeatCount || (seated > 0 && terms.stake == 0 && !newcomer);
}

Table& Room::Start() {
    // Also when the stakes cannot be booked: the players try again, not the server twenty times a second.
    Unready();
    Players players{};
    for (const Member& member : members) {
        if (member.seat >= 0) players[member.seat] = member.account;
    }
    // The constructor opens the match in the ledger; if that throws, the last table stays in place
    // and no start is announced.
    table = std::make_unique<Table>(venue, id, terms, players);
    venue.events.Started(id);
    return *table;
}

void Room::Update() {
    if (IsRunning()) {
        PerSeat<bool> away{};
        for (const Member& member : members) {
            if (member.seat >= 0) away[member.seat] = IsAway(member);
        }
        table->Update(away);
    }
    // Comes after the table's update, so that those who left in mid-match go in the same pass that
    // ends it.
    std::erase_if(members, [&](const Member& member) {
        return !IsPlaying(*member.account) && (member.left || venue.clock.Now() - member.lastSeen > DroppedAfter);
    });
}

const VoiceNote& Room::NoteVoice(const Member& speaker) {
    // Numbers go on from the last note kept: the fifth note gets 5 and pushes out number 1.
    voices.push_back({voices.empty() ? 1 : voices.back().seq + 1, speaker.seat, speaker.account->name});
    if (voices.size() > VoiceNotesKept) voices.pop_front();
    return voices.back();
}

}  // namespace ludo::server
