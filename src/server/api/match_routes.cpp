/*
 * Serves a running match: polling, throws, moves, bets and skill cards, and the caller's bet
 * history. Handlers that act for a seat first build a `Seating`, which finds the room by the match
 * number and refuses callers who have no place there. The table then does the work, and the
 * handler writes its report or the new state as JSON. `Poll` is looser and skips the seat checks,
 * so it also answers callers without a seat.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "server/api/call.h"
#include "server/api/records.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

/// The caller's place in the match of the path.
struct Seating {
    // The checks go from wide to narrow: a stranger to the room is refused first, then a match
    // that is no longer the room's last one, then a member who has no seat at the table. Only a
    // caller who passes all three counts as a visit.
    explicit Seating(const Call& call) : player(call.Player()), room(RoomOfMatch(call)), table(*room.LastTable()) {
        Require(room.Find(player), Refusals::NotYourMatch);
        Require(table.Id() == call.id, Refusals::MatchOver);
        Require(seat >= 0, Refusals::NotYourMatch);
        room.Visit(player);
    }

    static Room& RoomOfMatch(const Call& call) {
        Room* found = call.world.rooms.OfMatch(call.id);
        Require(found, Refusals::NoSuchRoom);
        return *found;
    }

    // Members are initialised in this order, not in that of the constructor's list. `seat` reads
    // both `table` and `player`, so it must stay below them.
    Account& player;
    Room& room;
    Table& table;
    int seat = table.SeatOf(player);
};

/// A turn request also names its player.
Seating SeatingForTurn(const Call& call) {
    // Refuses a request whose page shows one player while its token belongs to another, before it
    // can play a turn for the wrong one.
    Require(call.Player().name == call.fields.Text("player"), Refusals::OtherPlayer);
    return Seating(call);
}

Answer Poll(const Call& call) {
    const Account& player = call.Player();
    // The snapshot shows the room's last table, which may be a later match than the one in the
    // path. A poller who is behind thus learns the new number from `matchId`.
    Room& room = Seating::RoomOfMatch(call);
    room.Visit(player);
    JsonWriter json;
    WriteSnapshot(json, room, player, call.world.clock.Now());
    return Json(json);
}

Answer Roll(const Call& call) {
    const Seating own = SeatingForTurn(call);
    // `Return` comes after the throw, so a throw that is refused by an exception never gets that
    // far. `PickPiece` keeps the same order.
    const ThrowReport report = own.table.Throw(own.seat);
    own.room.Return(own.player);
    return Json(JsonWriter().Field("dice", report.dice));
}

Answer PickPiece(const Call& call) {
    const Seating own = SeatingForTurn(call);
    // Both numbers count pieces across the whole board, not within the seat. `shot` may also be
    // -1, which names no piece.
    const Pick pick{call.fields.Number("plane", 0, PieceCount - 1), call.fields.Number("shot", -1, PieceCount - 1)};
    const MoveReport report = own.table.Move(own.seat, pick);
    own.room.Return(own.player);

    JsonWriter json;
    // `roll` repeats the captured pieces when the move calls for a roll over them, and is an empty
    // list otherwise.
    json.Field("captured", report.captured)
        .Field("roll", report.rollForCapture ? report.captured : std::vector<int>())
        .Objects("extra", report.extra, [&](const IndiaMove& move) {
            json.Field("Piece", move.piece)
                .Field("Zone", move.zone)
                .Field("Cell", move.cell)
                .Field("Steps", move.steps)
                .Field("Dice", move.dice);
        });
    return Json(json);
}

void WriteBet(JsonWriter& json, const Bet& bet) {
    // The kind and status texts are picked by enum value, so those tables must keep the order of
    // their enums.
    json.Field("id", bet.id)
        .Field("slip", Ledger::Slip(bet.id))
        .Field("kind", Texts::BetKinds[static_cast<int>(bet.kind)])
        .Field("pick", bet.pick)
        .Field("stake", bet.stake)
        .Field("targetSeat", bet.targetSeat)
        .Field("result", bet.Result())
        .Field("status", Texts::BetStatuses[static_cast<int>(bet.status)]);
}

Response BetState(const Seating& own) {
    // The odds lie in order from the lowest sum, which has index 0. With a lowest sum of 3, the
    // odds for 11 would be at index 8.
    std::array<int, Bet::HighestSum - Bet::LowestSum + 1> sumOdds{};
    for (int sum = Bet::LowestSum; sum <= Bet::HighestSum; ++sum) sumOdds[sum - Bet::LowestSum] = Bet::SumOdds(sum);

    JsonWriter json;
    // `lastRollSeat` is -1 when the match is not running, and whose turn it is gets asked only
    // while it is.
    return Json(json.Field("data", [&] {
        json.Objects("recent", own.table.BetsOf(own.seat)->Recent(), [&](const Bet& bet) { WriteBet(json, bet); })
            .Field("balance", own.player.balance)
            .Field("faceOdds", Bet::FaceOdds)
            .Field("sumOdds", sumOdds)
            .Field("seat", own.seat)
            .Field("stakeMin", Bet::MinStake)
            .Field("stakeMax", Bet::MaxStake)
            .Field("lastRollSeat", own.table.IsRunning() ? Bet::TargetOf(own.table.Game().Turn()) : -1);
    }));
}

Answer PollBets(const Call& call) {
    return BetState(Seating(call));
}

Answer PlaceBet(const Call& call) {
    const Seating own(call);
    // The position of the text in `BetKinds` becomes the enum value: the reverse of the lookup in
    // `WriteBet`, and bound to the same order.
    const auto kind = std::ranges::find(Texts::BetKinds, call.fields.Text("kind"));
    Require(kind != Texts::BetKinds.end(), Refusals::BadBet);
    own.table.PlaceBet(own.seat, static_cast<Bet::Kind>(kind - Texts::BetKinds.begin()), call.fields.Number("pick"),
                       call.fields.Number("stake"));
    return BetState(own);
}

/// The pack after `cards` were drawn or bound.
Response PackState(const Seating& own, std::span<const SkillCard> cards) {
    // `cards` must not be empty, since the first one is read. `skill` joins the names of all of
    // them, while `id` and `plane` tell of the first alone.
    JsonWriter json;
    return Json(json.Field("data", [&] {
        json.Field("skill", JoinNames(cards))
            .Field("count", cards.size())
            .Field("id", cards.front().id)
            .Field("plane", cards.front().plane)
            .Field("balance", own.player.balance)
            .Field("pack", own.table.Game().Cards().CardsOf(own.seat));
    }));
}

Answer DrawCards(const Call& call) {
    const Seating own(call);
    const std::string& take = call.fields.Text("take");
    Require(take == "skill" || take == "sum", Refusals::Malformed);
    const bool forSum = take == "sum";
    // `keep` is read only for a draw by sum. With "skill" it is ignored, whatever it holds.
    const bool keepPoints = forSum && call.fields.Number("keep", 0, 1) == 1;
    return PackState(own, own.table.Draw(own.seat, forSum ? Bet::Kind::Sum : Bet::Kind::Face, keepPoints));
}

Answer BindCard(const Call& call) {
    const Seating own(call);
    const int card = call.fields.Number("id");
    // Here `plane` counts within the caller's own seat, and `PiecesOf` turns it into a piece of
    // the board, so nobody can name another seat's piece.
    own.table.Bind(own.seat, card, PiecesOf(own.seat)[call.fields.Number("plane", 0, PiecesPerSeat - 1)]);
    // Looked up after the binding, so the answer shows the card's new plane. The span covers that
    // one card without copying it.
    return PackState(own, {own.table.Game().Cards().Find(card), 1});
}

/// "猜黄 3", "猜黄 单" or "猜和 11".
std::string BetText(const Bet& bet) {
    if (bet.kind == Bet::Kind::Sum) return fmt::format("{} {}", Texts::BetKinds[static_cast<int>(bet.kind)], bet.pick);
    // Used for parity bets only; a bet on a face shows its number.
    const std::string_view parity = bet.pick == Bet::Odd ? Texts::Odd : Texts::Even;
    return fmt::format("{}{} {}", Texts::Guess, SeatWords[bet.targetSeat],
                       bet.kind == Bet::Kind::Parity ? std::string(parity) : std::to_string(bet.pick));
}

/// "掷出 3" or "掷出 2+4+5=11"; empty while there is no result.
std::string DrawText(const Bet& bet) {
    if (bet.Result() == 0) return "";
    std::string faces;
    for (const int face : bet.faces) {
        // A zero is a slot without a throw: faces 3, 0, 0 give "3" with no stray plus signs.
        if (face > 0) faces += fmt::format("{}{}", faces.empty() ? "" : "+", face);
    }
    if (bet.kind == Bet::Kind::Sum) faces += fmt::format("={}", bet.Result());
    return fmt::format("{} {}", Texts::Thrown, faces);
}

Answer History(const Call& call) {
    // The ledger is asked for the caller's own bets only, narrowed by the trimmed search text.
    const std::vector<Bet> bets = call.world.ledger.History(call.Player(), Utf::Trim(call.fields.Text("q")));
    JsonWriter json;
    return Json(json.Field("data", [&] {
        // `net` is what the bet changed in all: a stake of 10 that pays out 25 gives 15, and one
        // that pays nothing gives -10.
        json.Objects("rows", bets, [&](const Bet& bet) {
            json.Field("slip", Ledger::Slip(bet.id))
                .Field("atText", LocalTimeText(bet.placedAt))
                .Field("stake", bet.stake)
                .Field("betText", BetText(bet))
                .Field("drawText", DrawText(bet))
                .Field("status", Texts::BetStatuses[static_cast<int>(bet.status)])
                .Field("payout", bet.payout)
                .Field("net", bet.payout - bet.stake);
        });
    }));
}

}  // namespace

std::span<const Route> MatchRoutes() {
    using enum Request::Method;
    // The `#` is the match number, which the handlers read as `call.id`. The table is static
    // because the returned span only points to it.
    static constexpr Route Routes[] = {
        {Get, "/api/matches/#", Poll},
        {Post, "/api/matches/#/roll", Roll},
        {Post, "/api/matches/#/pick", PickPiece},
        {Get, "/api/matches/#/guess", PollBets},
        {Post, "/api/matches/#/guess", PlaceBet},
        {Post, "/api/matches/#/skill", DrawCards},
        {Post, "/api/matches/#/pack", BindCard},
        {Get, "/api/me/guess", History},
    };
    return Routes;
}

}  // namespace ludo::server
