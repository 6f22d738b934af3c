/*
 * Runs a league that starts afresh each Monday: it checks who may queue, hands four accepted
 * players to a new room, and reads the standings back from the ledger. Scores are not updated as
 * matches end, but tallied again when the ledger's revision has moved. The week string ties
 * enrolment, matches, results and aliases together, and Update must be called regularly for the
 * week to change.
 */
#include "server/lobby/league.h"

#include <fmt/ranges.h>

#include "server/store/secrets.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

constexpr int GamesPerWeek = 8;
constexpr int AliasLength = 8;

}  // namespace

League::League(const Clock& serverClock, Ledger& book, Database& database, Rooms& allRooms)
    : clock(serverClock), ledger(book), rooms(allRooms), roster(database), matchmaker(serverClock) {
    BeginWeek();
}

void League::BeginWeek() {
    using namespace std::chrono;
    const sys_days today = floor<days>(clock.Now());
    // Weekday subtraction wraps to 0 to 6 days, so a Sunday gives 6 and lands on the Monday just
    // past, never on the one to come.
    const sys_days monday = today - (weekday(today) - Monday);
    const year_month_day date(monday);
    week = fmt::format("{}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    enrolled = roster.Enrolled(week);
    close = monday + weeks(1);
    // The ledger may be unchanged since the last tally, and the old week's records would then
    // still be served.
    tallied.reset();
    matchmaker.Clear();
}

void League::Update() {
    if (clock.Now() >= close) BeginWeek();
    matchmaker.Update();
}

void League::Enroll(const Account& account) {
    roster.Enroll(week, account.key);
    enrolled.insert(account.key);
}

void League::Queue(Account& account, GameKind kind) {
    Require(HasEnrolled(account), Refusals::NotEnrolled);
    // An unstaked match does not block the queue and goes on meanwhile; Rooms::Admit takes the
    // player out of it when the league match starts.
    Require(!rooms.Holding(account), Refusals::StillPlaying);
    Require(Used(account, kind) < GamesPerWeek, Refusals::GamesUsed);
    // Left ready in a waiting room, they could be in a staked match by the time that the league calls.
    if (!rooms.Playing(account)) rooms.Evict(account);
    matchmaker.Queue(account, kind);
}

void League::Accept(const Account& account, const std::string& ticketId, const std::string& group) {
    const auto four = matchmaker.Accept(account, ticketId, group);
    if (four) rooms.StartLeagueMatch(four->kind, week, four->players);
}

void League::Quit(const Account& account, int matchId) {
    const Room* room = RoomOf(account);
    Require(room && room->LastTable()->Id() == matchId, Refusals::MatchOver);
    rooms.Evict(account);
}

void League::Claim(const Account& account) {
    const std::vector<std::string_view> honours = RecordOf(account).Honours();
    Require(!honours.empty(), Refusals::NoHonours);
    roster.Claim(week, account.key, fmt::to_string(fmt::join(honours, ",")));
}

std::string League::AliasOf(const Account& account) const {
    return Secrets::Digest(fmt::format("{}/{}", week, account.key)).substr(0, AliasLength);
}

const Room* League::RoomOf(const Account& account) const {
    const Room* room = rooms.Playing(account);
    return room && room->Rules().IsLeague() ? room : nullptr;
}

// The reference holds until a later call finds a new revision and replaces the map.
const LeagueRecord& League::RecordOf(const Account& account) {
    if (tallied != ledger.Revision()) {
        records = TallyLeague(ledger.LeagueResults(week));
        tallied = ledger.Revision();
    }
    // Asking adds no record, so that those who never played take no room.
    static const LeagueRecord none;
    const auto found = records.find(account.key);
    return found == records.end() ? none : found->second;
}

int League::Used(const Account& account, GameKind kind) {
    const Room* room = RoomOf(account);
    const bool playing = room && room->Rules().kind == kind && room->Rules().leagueWeek == week;
    // Forfeits are rounds too and use up a game. With 7 rounds booked and one running the sum is
    // 8, the whole allowance.
    return static_cast<int>(RecordOf(account).In(kind).rounds.size()) + playing;
}

}  // namespace ludo::server
