/*
 * Answers the league's requests as JSON. `Current` reports the week and, for a caller who is
 * signed in, their own scores, room and ticket. Each POST goes through `Act`, which checks the
 * week, runs one small action on the league, announces the change and then answers with the same
 * report, so the client sees the new state at once.
 */
#include "server/api/call.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

std::string_view GameName(GameKind kind) {
    return kind == GameKind::India ? "india" : "ludo";
}

std::int64_t Seconds(Time time) {
    // Rounds down, so a deadline at 12.9 s is sent as 12 and never reads later than it is.
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

void WriteScore(JsonWriter& json, const LeagueScore& score) {
    // Writes into whichever object is open, so the caller chooses the key and may put fields of
    // its own first.
    json.Field("Played", score.played).Field("Units", score.units).Field("Rank", score.rank);
    json.Objects("Rounds", score.rounds, [&](const LeagueScore::Round& round) {
        json.Field("ID", round.match)
            .Field("Place", round.place)
            .Field("Units", round.units)
            .Field("Counted", round.counted);
    });
}

void WritePlayer(JsonWriter& json, League& league, const Account& player) {
    json.Field("Alias", league.AliasOf(player)).Field("Joined", league.HasEnrolled(player));
    // Both `Room` and `Queue` below are left out, not sent as null, when the player has none. A
    // league room must already have a table here, since its number is read without a test.
    if (const Room* room = league.RoomOf(player)) {
        json.Field("Room", room->Id())
            .Field("Match", room->LastTable()->Id())
            .Field("Game", GameName(room->Rules().kind));
    }
    if (const Ticket* ticket = league.TicketOf(player)) {
        json.Field("Queue", [&] {
            json.Field("ID", ticket->id)
                .Field("Game", GameName(ticket->kind))
                .Field("Group", ticket->group)
                .Field("Deadline", Seconds(ticket->deadline))
                .Field("Accepted", ticket->accepted);
        });
    }

    const LeagueRecord& record = league.RecordOf(player);
    for (const GameKind kind : {GameKind::Classic, GameKind::India}) {
        // `Used` is written as the argument is evaluated, so it lands inside the game's object
        // ahead of the score. The dual score below has no such field.
        json.Field(GameName(kind), [&] { WriteScore(json.Field("Used", league.Used(player, kind)), record.In(kind)); });
    }
    json.Field("dual", [&] { WriteScore(json, record.dual); }).Field("Rewards", record.Honours());
}

Answer Current(const Call& call) {
    League& league = call.world.league;
    // Null for a stranger, who still gets the week and the times, with `Logged` false and no
    // player fields.
    const Account* player = call.world.accounts.Authenticate(call.request.token);
    JsonWriter json;
    // The season is the part of the week before the dash: "12-3" gives "12", and a week without a
    // dash would give itself.
    json.Field("Week", league.Week())
        .Field("Season", league.Week().substr(0, league.Week().find('-')))
        .Field("Phase", "open")
        .Field("Now", Seconds(call.world.clock.Now()))
        .Field("Close", Seconds(league.Close()))
        .Field("Logged", player != nullptr);
    if (player) WritePlayer(json, league, *player);
    return Json(json);
}

/// Every action names the week that the player is looking at, and is answered like "current".
template <void (*Action)(League&, Account&, const Fields&)>
Answer Act(const Call& call) {
    Account& player = call.Player();
    call.fields.Number("version", 1, 1);
    // A page left open since another week is refused before the action runs, so it cannot enroll
    // or claim in a week its player does not see. A refusal here or in the action also skips the
    // announcement.
    Require(call.fields.Text("week") == call.world.league.Week(), Refusals::OtherWeek);
    Action(call.world.league, player, call.fields);
    call.world.Announce();
    return Current(call);
}

void Enroll(League& league, Account& player, const Fields&) {
    league.Enroll(player);
}

void Queue(League& league, Account& player, const Fields& fields) {
    // Any name but "india" becomes Classic first, and the check below then compares the name
    // again: "chess" turns into Classic, whose name is "ludo", and is refused.
    const GameKind kind = fields.Text("game") == GameName(GameKind::India) ? GameKind::India : GameKind::Classic;
    Require(fields.Text("game") == GameName(kind), Refusals::NoSuchGame);
    league.Queue(player, kind);
}

void Accept(League& league, Account& player, const Fields& fields) {
    league.Accept(player, fields.Text("ticket"), fields.Text("group"));
}

void Cancel(League& league, Account& player, const Fields& fields) {
    const Ticket* ticket = league.TicketOf(player);
    // A late cancel that names an earlier ticket leaves the present one alone and is no error: the
    // player just gets the current state.
    if (ticket && ticket->id == fields.Text("ticket")) league.Cancel(player);
}

void Quit(League& league, Account& player, const Fields& fields) {
    league.Quit(player, fields.Number("match"));
}

void Claim(League& league, Account& player, const Fields&) {
    league.Claim(player);
}

}  // namespace

std::span<const Route> LeagueRoutes() {
    using enum Request::Method;
    static constexpr Route Routes[] = {
        {Get, "/api/league/current", Current},     {Post, "/api/league/enroll", Act<Enroll>},
        {Post, "/api/league/queue", Act<Queue>},   {Post, "/api/league/accept", Act<Accept>},
        {Post, "/api/league/cancel", Act<Cancel>}, {Post, "/api/league/quit", Act<Quit>},
        {Post, "/api/league/claim", Act<Claim>},
    };
    return Routes;
}

}  // namespace ludo::server
