/*
 * Plays scripted matches against the test server and checks which throws settle a bet, what it
 * pays and what a win can be exchanged for. Each test starts a match, places bets through a
 * player's requests and then dictates the dice, because a bet is settled by throws made after it.
 * Balances, history rows and refusals are read back afterwards, so the order of bets and throws
 * decides every expected number.
 */
#include "server/fixture.h"

namespace ludo::server {
namespace {

class BetTest : public ServerTest {
protected:
    static JsonView State(ScriptedPlayer& player) { return player.Get(player.MatchPath("/guess")).Json()["data"]; }

    /// With every plane in its hangar, each of these faces ends a turn.
    void ThrowRound(Guests& players, std::initializer_list<int> faces) {
        // The turn is read afresh for each throw, because turn order is not index order: on the
        // classic board players[1] is followed by players[3], then players[2].
        for (const int face : faces) Throw(players[players[0].Room()["turn"].Int()], face);
    }
};

TEST_F(BetTest, OnlyTheTargetsNextFirstThrowCounts) {
    Guests players = Start(Texts::Classic);
    ScriptedPlayer& bettor = players[3];
    Throw(players[0], 6);
    players[0].Pick(0).Json();
    // Bets on a single throw are about the seat that throws right after the bettor, here
    // players[2].
    EXPECT_EQ(State(bettor)["lastRollSeat"].Int(), Seat::Red);
    PlaceBet(bettor, "猜点", 6, 10).Json();
    PlaceBet(bettor, "猜点", 3, 20).Json();
    PlaceBet(bettor, "猜单双", 2, 30).Json();
    EXPECT_EQ(PlaceBet(bettor, "猜和", 9, 40).Json()["data"]["balance"].Int(), 900);

    // This throw continues a turn that began before the bets, so its 3 counts neither for a single
    // throw nor for the sum.
    Throw(players[0], 3);
    players[0].Pick(0).Json();
    ThrowRound(players, {1, 3, 6});
    players[2].Pick(8).Json();
    Throw(players[2], 3);
    players[2].Pick(8).Json();
    // The target's first throw, the 6, pays the point bet 5 times its 10 and the parity bet twice
    // its 30. The bet on 3 stays lost although the target throws a 3 later in the same turn.
    EXPECT_EQ(bettor.Balance(), 900 + 50 + 60);
    Throw(players[0], 2);
    // The sum adds the first throws of the three other seats, 2 + 1 + 6, and leaves out the
    // bettor's own 3. It therefore stays open until players[0] begins a new turn, then pays 7
    // times 40.
    EXPECT_EQ(bettor.Balance(), 1010 + 40 * 7);

    std::vector<std::string> rows;
    for (const JsonView& row : History(bettor)) {
        rows.push_back(row["slip"].Text() + "|" + row["betText"].Text() + "|" + row["drawText"].Text() + "|" +
                       row["status"].Text());
    }
    EXPECT_THAT(rows, testing::ElementsAre("A0004|猜和 9|掷出 2+1+6=9|已中", "A0003|猜红 双|掷出 6|已中",
                                           "A0002|猜红 3|掷出 6|未中", "A0001|猜红 6|掷出 6|已中"));
    EXPECT_EQ(History(bettor, "a0002").size(), 1u);
    // The percent sign is matched literally; as a wildcard it would find all four slips.
    EXPECT_EQ(History(bettor, "%").size(), 0u);
    EXPECT_EQ(History(players[0]).size(), 0u);
}

TEST_F(BetTest, ANewWinLeadsTheRecentBets) {
    Guests players = Start(Texts::India);
    ScriptedPlayer& bettor = players[0];
    PlaceBet(bettor, "猜点", 2, 5).Json();
    for (int i = 0; i < 7; ++i) PlaceBet(bettor, "猜点", 1, 5).Json();
    EXPECT_THAT(PlaceBet(bettor, "猜点", 1, 5), IsRefused(Refusals::TooManyBets));
    ThrowRound(players, {1, 2});
    // The winning bet was placed before the seven losing ones, so order of placing alone would not
    // put it first.
    EXPECT_EQ(State(bettor)["recent"][0]["status"].Text(), "已中");
    EXPECT_THAT(bettor.Post(bettor.MatchPath("/skill"), {{"take", "skill"}}), IsRefused(Refusals::NoPracticeCards));
}

TEST_F(BetTest, TheLatestWinIsExchangedOnceAndTheTalliesAgreeWithTheBalance) {
    Guests players = Start(Texts::Classic, 4, 100);
    ScriptedPlayer& bettor = players[0];
    const auto draw = [&](std::string_view take, int keep) {
        return bettor.Post(bettor.MatchPath("/skill"), {{"take", take}, {"keep", keep}});
    };
    EXPECT_THAT(draw("skill", 0), IsRefused(Refusals::NothingToDraw));
    for (const int stake : {10, 20}) {
        PlaceBet(bettor, "猜点", 1, stake).Json();
        ThrowRound(players, {1, 1, 1, 1});
    }
    server->QueueCards({"稳进"});
    EXPECT_EQ(draw("skill", 1).Json()["data"]["skill"].Text(), "稳进");
    EXPECT_THAT(draw("skill", 0), IsRefused(Refusals::NothingToDraw));
    // The wins pay 50 and 100 for stakes of 10 and 20, a gain of 120. The card takes back the net
    // gain of the second, 100 - 20 = 80, which leaves 40.
    EXPECT_EQ(bettor.Balance(), 900 + 40);

    for (const int keep : {1, 0}) {
        PlaceBet(bettor, "猜和", 3, 5).Json();
        ThrowRound(players, {1, 1, 1, 1});
        // Three ones make the sum 3. The doubled 1 in AnyOf gives both branches of the conditional
        // the same matcher type.
        EXPECT_THAT(draw("sum", keep).Json()["data"]["count"].Int(),
                    keep ? testing::AnyOf(1, 1) : testing::AnyOf(2, 3));
    }
    // No round follows this bet, so it is still open when the match ends; its 77 is returned and
    // enters none of the tallies.
    PlaceBet(bettor, "猜和", 18, 77).Json();
    const JsonView end = Win(bettor);

    EXPECT_EQ(History(bettor)[0]["status"].Text(), "退回");
    EXPECT_EQ(end["guessIn0"].Int(), 40);
    // The first win stays whole at 50 and the second keeps its stake of 20. One sum win stays
    // whole at 900, the other is cut to its stake of 5. Kept minus staked, 975 - 40, is the 935
    // checked below.
    EXPECT_EQ(end["guessKept0"].Int(), 50 + 20 + 900 + 5);
    EXPECT_EQ(end["guessTake0"].Int(), 80 + 895);
    EXPECT_EQ(end["got0"].Text(), end["held0"].Text());
    EXPECT_EQ(bettor.Balance(), 1000 + 100 + 935);
    EXPECT_EQ(BetBalance(bettor), 935);
}

TEST_F(BetTest, WinningsThatAreStakedAgainCannotBuyACard) {
    Guests players = Start(Texts::Classic, 4, 990);
    ScriptedPlayer& bettor = players[0];
    EXPECT_THAT(PlaceBet(bettor, "猜点", 1, 11), IsRefused(Refusals::TooPoor));
    PlaceBet(bettor, "猜点", 1, 10).Json();
    ThrowRound(players, {1, 1, 1, 1});
    PlaceBet(bettor, "猜点", 1, 50).Json();
    // The win raised the balance from 0 to 50, and all of it is staked again. The card would cost
    // the net gain of 40, which is no longer there.
    EXPECT_THAT(bettor.Post(bettor.MatchPath("/skill"), {{"take", "skill"}}), IsRefused(Refusals::TooPoor));
    EXPECT_EQ(bettor.Room()["pack"].Size(), 0);
}

}  // namespace
}  // namespace ludo::server
