/*
 * Plays whole matches against a running server with seeded random choices, and works out each new
 * position a second time from the shared rules. Every step takes a snapshot, makes one roll or
 * pick, takes another snapshot and asks the explaining functions whether the rules lead from the
 * first to the second. When a seat has all its pieces home, the test checks that the points of the
 * match add up and agree with the players' balances.
 */
#include <random>

#include <fmt/format.h>

#include "india/rules/india_arms.h"
#include "match/rules/ludo_rules.h"
#include "server/fixture.h"

namespace ludo::server {
namespace {

// Practice seats one guest and leaves the other seats to bots. Staked seats four guests who play
// for a random stake. League seats four guests and skips the bets and cards, so its moves must
// follow the bare rules.
enum class Mode { Practice, Staked, League };

// Throws if the rules do not accept the snapshot's planes, which fails the test at once.
Planes BoardOf(const JsonView& snapshot) {
    return LudoRules::ToPlanes(PlanesOf(snapshot)).value();
}

// The zone is cast by number, so both enums must number their zones alike. Hit points are left
// out, so comparing two positions says nothing about them.
IndiaPosition PositionOf(const Planes& planes) {
    IndiaPosition position;
    for (int i = 0; i < PieceCount; ++i)
        position[i] = {static_cast<IndiaZone>(planes[i].zone), planes[i].cell, planes[i].steps};
    return position;
}

/// Without cards the bare rules give the new planes; with cards, the cue does.
void ExplainClassicMove(const JsonView& before, const JsonView& after) {
    // The cue must belong to this very step, or it would explain an older move.
    const MoveCue cue = after["lastMove"].As<MoveCue>();
    const int seat = before["turn"].Int();
    const Planes start = BoardOf(before);
    Planes planes = start;
    ASSERT_TRUE(LudoRules::IsValid(cue.move));
    ASSERT_EQ(cue.step, after["step"].Int());

    if (cue.used.empty()) {
        // The legal moves are searched for the move with its shot cleared, so the shot plays no
        // part in the match.
        LudoMove plain = cue.move;
        plain.shot = -1;
        ASSERT_THAT(LudoRules::LegalMoves(planes, seat, before["dice"].Int()), testing::Contains(plain));
        LudoRules::ResolveShot(planes, seat, cue.move);
        LudoRules::Apply(planes, seat, cue.move);
        ASSERT_EQ(planes, BoardOf(after));
        // The check below starts from the old board again.
        planes = start;
    }
    // This part runs for moves without cards too. Apply returns the planes that the bare rules
    // send home. They are put back first, and then only those that the cue names are sent home, so
    // the cue alone must be enough to redraw the board.
    for (const int spared : LudoRules::Apply(planes, seat, cue.move)) planes[spared] = start[spared];
    for (const int captured : cue.captured) planes[captured] = {};
    ASSERT_TRUE(LudoRules::SameSpots(planes, BoardOf(after)));
}

/// Where no card is about: some legal move and the automatic gun give the new position.
bool ExplainsBareIndiaMove(const JsonView& before, const JsonView& after) {
    const int seat = before["turn"].Int();
    const Planes start = BoardOf(before);
    // Nothing here tells which move was made, so each legal one is tried until one fits.
    return std::ranges::any_of(IndiaRules::LegalMoves(PositionOf(start), seat, before["dice"].Int()),
                               [&](const IndiaMove& move) {
                                   // Apply changes the position in place, so every candidate
                                   // starts from a fresh copy.
                                   IndiaPosition position = PositionOf(start);
                                   HpColumn hp;
                                   std::ranges::transform(start, hp.begin(), &PlaneState::hp);
                                   IndiaRules::Apply(position, seat, move);
                                   IndiaArms::ApplyGun(position, hp, move.piece, move.dice, -1);
                                   return position == PositionOf(BoardOf(after));
                               });
}

/// With cards: the pick's reply gives the new position, but for one piece that the gun sent home.
void ExplainIndiaPick(const JsonView& before, int piece, const JsonView& reply, const JsonView& after) {
    const IndiaPosition start = PositionOf(BoardOf(before));
    IndiaPosition position = start;
    const int dice = before["dice"].Int();
    // This is where the piece lands if the rules give no move for the dice: from the hangar to its
    // seat's start cell, and from elsewhere to cell 4 of the lane with its steps unchanged.
    const IndiaPiece byCard = start[piece].zone == IndiaZone::Hangar
                                  ? IndiaPiece{IndiaZone::Track, IndiaRules::Start[SeatOf(piece)]}
                                  : IndiaPiece{IndiaZone::Lane, 4, start[piece].steps};
    position[piece] = IndiaRules::TryMove(start, start[piece], SeatOf(piece), dice).value_or(byCard);
    // Extra moves come after the pick and before the captures, so a captured piece ends at home
    // whatever moved it.
    for (const IndiaMove& extra : reply["extra"].As<std::vector<IndiaMove>>())
        IndiaRules::Apply(position, SeatOf(piece), extra);
    for (const int captured : reply["captured"].As<std::vector<int>>()) position[captured] = {};

    const IndiaPosition end = PositionOf(BoardOf(after));
    // The first piece that differs is sent home, and then all must be equal. One difference passes
    // only if that piece really is at home, and a second one fails.
    if (const auto [differs, real] = std::ranges::mismatch(position, end); differs != position.end()) *differs = {};
    ASSERT_EQ(position, end);
}

class WholeMatchTest : public ServerTest, public testing::WithParamInterface<std::tuple<std::string_view, Mode, int>> {
protected:
    // The bound must be above zero. All choices draw on one seeded generator.
    int Below(int bound) { return static_cast<int>(random() % bound); }

    void Gamble(ScriptedPlayer& player) {
        // The kind of bet also picks the draw: 0 takes "sum", 1 and 2 take "skill". About one call
        // in 16 places a bet, with a number from 8 to 13 for kind 2 and 1 or 2 for the others.
        const int bet = Below(3);
        if (Below(16) == 0)
            PlaceBet(player, Texts::BetKinds[bet], bet == 2 ? 8 + Below(6) : 1 + Below(2), 5 + Below(10));
        const ServerReply drawn =
            player.Post(player.MatchPath("/skill"), {{"take", bet ? "skill" : "sum"}, {"keep", Below(2)}});
        // Cards not yet on a plane are each offered to a random one. The replies are not checked.
        for (const SkillCard& card : player.Room()["pack"].As<std::vector<SkillCard>>()) {
            if (card.plane < 0) player.Post(player.MatchPath("/pack"), {{"id", card.id}, {"plane", Below(4)}});
        }
        // A refusal is fine, since these requests are made at random. Only a server error fails.
        ASSERT_LT(drawn.status, 500);
    }

    /// Makes one step, or lets the server make it, and checks it as a client would.
    void Step(Guests& players) {
        // The guests must be in seat order, since the turn is used as an index. Seats past the
        // last guest are bots: with one guest, turns 1 to 3.
        const int turn = players[0].Room()["turn"].Int();
        const bool isBot = turn >= std::ssize(players);
        ScriptedPlayer& player = players[isBot ? 0 : turn];
        if (mode != Mode::League) Gamble(player);

        // Taken after the gambling, so that the comparison covers the roll or pick alone.
        const JsonView before = player.Room();
        // Dice above zero mean that a roll is waiting for its pick.
        const bool picks = before["dice"].Int() > 0;
        // A bot moves by the server's clock, which goes on in steps of 900 ms until the step
        // number changes.
        if (isBot) {
            while (player.Room()["step"].Int() == before["step"].Int()) server->Advance(900ms);
        } else if (picks) {
            const std::vector<int> pieces = MovablePieces(before);
            const int piece = pieces.at(Below(pieces.size()));
            // The random second piece may be refused. The pick is then repeated without it, so
            // that the step is still made.
            ServerReply reply = player.Pick(piece, Below(PieceCount));
            if (!reply.Ok()) reply = player.Pick(piece);
            if (kind == Texts::India) ExplainIndiaPick(before, piece, reply.Json(), player.Room());
        } else {
            player.Roll().Json();
        }

        const JsonView after = player.Room();
        ASSERT_EQ(after["step"].Int(), before["step"].Int() + 1);
        if (!picks) {
            ASSERT_EQ(after["rollStep"].Int(), after["step"].Int());
            ASSERT_EQ(after["rollSeat"].Int(), turn);
            // A roll must leave the board alone, except in India when a six passes the turn on.
            const bool mayBeVoid = kind == Texts::India && after["rollDice"].Int() == 6 && after["turn"].Int() != turn;
            ASSERT_TRUE(mayBeVoid || BoardOf(after) == BoardOf(before));
        } else if (kind == Texts::Classic) {
            ExplainClassicMove(before, after);
        } else if (isBot || mode == Mode::League) {
            ASSERT_TRUE(ExplainsBareIndiaMove(before, after));
        }
        // Only the seat that just moved is looked at, and -1 keeps the match going.
        winner = after.Of("home", turn).Int() == PiecesPerSeat ? turn : -1;
        if (mode != Mode::Practice) server->Advance(300ms);
    }

    std::string_view kind = std::get<0>(GetParam());
    Mode mode = std::get<1>(GetParam());
    // The case's number is the seed, so each case has its own sequence of choices.
    std::mt19937 random{static_cast<unsigned>(std::get<2>(GetParam()))};
    int winner = -1;
};

TEST_P(WholeMatchTest, EveryStepIsExplainedAndThePointsAddUp) {
    // The server's seed comes from the same generator, so the case's number governs both sides.
    server->Seed(random());
    Guests players = mode == Mode::League   ? MakeGuests(server->Port(), 4)
                     : mode == Mode::Staked ? Start(kind, 4, 1 + Below(300))
                                            : Start(kind, 1);
    if (mode == Mode::League) StartLeagueMatch(players, kind == Texts::India ? "india" : "ludo");
    while (winner < 0) ASSERT_NO_FATAL_FAILURE(Step(players));
    Wait(15s, players);

    const JsonView end = players[0].Room();
    ASSERT_EQ(end["status"].Text(), Texts::Ended);
    EXPECT_EQ(end.Of("place", winner).Int(), 1);
    // The rake and the four net results must cancel out: with a rake of 30, one seat at +270 and
    // three at -100 give 0.
    int total = end["rake"].Int();
    for (int seat = 0; seat < SeatCount; ++seat) {
        total += end.Of("net", seat).Int();
        EXPECT_GE(end.Of("step", seat).Int(), end.Of("score", seat).Int());
    }
    EXPECT_EQ(total, 0);
    for (ScriptedPlayer& player : players) {
        // Bets are settled apart from the net result: 10 put in and 19 kept add 9 to the 1000 that
        // a guest starts with.
        const int bets = end.Of("guessKept", player.seat).Int() - end.Of("guessIn", player.seat).Int();
        EXPECT_EQ(player.Balance(), 1000 + end.Of("net", player.seat).Int() + bets);
    }
}

const auto Kinds = testing::Values(Texts::Classic, Texts::India);

// Names must be unique within a suite and hold no spaces or dashes. The mode is left out because
// each suite has only one; seed 3 gives "India3" and "Classic3".
std::string CaseName(const testing::TestParamInfo<WholeMatchTest::ParamType>& info) {
    return fmt::format("{}{}", std::get<0>(info.param) == Texts::India ? "India" : "Classic", std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Practice, WholeMatchTest,
                         testing::Combine(Kinds, testing::Values(Mode::Practice), testing::Values(1)), CaseName);
INSTANTIATE_TEST_SUITE_P(League, WholeMatchTest,
                         testing::Combine(Kinds, testing::Values(Mode::League), testing::Values(2)), CaseName);
// The range excludes its end, so seeds 3 to 8 with two kinds make 12 matches.
INSTANTIATE_TEST_SUITE_P(Staked, WholeMatchTest,
                         testing::Combine(Kinds, testing::Values(Mode::Staked), testing::Range(3, 9)), CaseName);

}  // namespace
}  // namespace ludo::server
