/*
 * Plays league games through a real server with scripted players, from the queue and the accepted
 * table to the score, and reads the outcome from each player's own league page. The games end
 * quickly because Win rearranges the board and throws the deciding one.
 */
#include "server/fixture.h"

namespace ludo::server {
namespace {

class LeagueTest : public ServerTest {
protected:
    static JsonView Info(ScriptedPlayer& player) { return player.Get("/api/league/current").Json(); }

    // The base class has started the server by the time this is initialised, so its port is known.
    Guests players = MakeGuests(server->Port(), 4);
};

TEST_F(LeagueTest, TheBestFiveOfEightCountAndANewWeekStartsAfresh) {
    for (int game = 0; game < 8; ++game) {
        StartLeagueMatch(players, "ludo");
        Win(players[game < 4 ? 1 : 3]);
    }
    // Players 1 and 3 won four games each. Of player 1's eight, the four wins at 10 points and one
    // game at 3 count, at six units a point: (40 + 3) * 6 = 258.
    const JsonView column = Info(players[1])["ludo"];
    EXPECT_EQ(column["Used"].Int(), 8);
    EXPECT_EQ(column["Units"].Int(), (4 * 10 + 3) * 6);
    EXPECT_EQ(column["Rank"].Int(), 1);
    EXPECT_EQ(Info(players[0])["ludo"]["Rank"].Int(), 3);
    EXPECT_EQ(Info(players[1])["dual"]["Rank"].Int(), 0);
    EXPECT_THAT(players[1].LeagueAction("queue", {{"game", "ludo"}}), IsRefused(Refusals::GamesUsed));

    for (int game = 0; game < 5; ++game) {
        StartLeagueMatch(players, "india");
        Win(players[3]);
    }
    const JsonView claimed = players[3].LeagueAction("claim").Json();
    EXPECT_EQ(claimed["dual"]["Rank"].Int(), 1);
    EXPECT_EQ(claimed["Rewards"].Size(), 3);
    EXPECT_EQ(players[3].Balance(), 1000);

    // Wednesday noon plus four and a half days is Monday midnight, less one second. The guests
    // still hold the old server's port, so player 3 signs in anew, and the 300 units, five wins of
    // 10 times six, come from the stored data.
    Restart(Wednesday + 4 * 24h + 12h - 1s);
    ScriptedPlayer again(server->Port(), players[3].name, players[3].password);
    EXPECT_EQ(Info(again)["india"]["Units"].Int(), 300);
    server->Advance(1s);
    EXPECT_EQ(Info(again)["Week"].Text(), "2030-01-07");
    EXPECT_EQ(Info(again)["india"]["Used"].Int(), 0);
    EXPECT_THAT(again.LeagueAction("queue", {{"game", "ludo"}}), IsRefused(Refusals::NotEnrolled));
    EXPECT_THAT(again.Post("/api/league/enroll", {{"version", 1}, {"week", "2029-12-31"}}),
                IsRefused(Refusals::OtherWeek));
}

TEST_F(LeagueTest, WhoeverLetsAProposalLapseMakesWayForTheNext) {
    players.push_back(Guest());
    for (ScriptedPlayer& player : players) player.QueueForLeague("india");
    const JsonView lapsed = Info(players[0])["Queue"];
    EXPECT_EQ(lapsed["Deadline"].Int() - Info(players[0])["Now"].Int(), 20);
    EXPECT_EQ(Info(players[4])["Queue"]["Group"].Text(), "");
    for (const int i : {0, 1, 2}) players[i].AcceptLeagueTable();
    server->Advance(20s);

    EXPECT_FALSE(Info(players[3]).Has("Queue"));
    EXPECT_THAT(players[0].LeagueAction("accept", {{"ticket", lapsed["ID"].Text()}, {"group", lapsed["Group"].Text()}}),
                IsRefused(Refusals::TicketGone));
    // The three who accepted stay queued but have to accept again, because the new table is a new
    // proposal.
    for (const int i : {4, 0, 1, 2}) players[i].AcceptLeagueTable();
    EXPECT_GE(players[4].ResumeLeagueRoom()["id"].Int(), 1'000'000'000);
    EXPECT_EQ(Info(players[4])["Game"].Text(), "india");
}

TEST_F(LeagueTest, APlayerWaitsEitherInARoomOrInTheQueue) {
    players[1].Join(players[0].Host(Texts::Classic, 0, 10), 1);
    players[1].Ready();
    players[1].QueueForLeague("ludo");
    EXPECT_EQ(players[0].Room()["seat1"].Text(), "");
    players[1].Join(players[0].room, 1);
    EXPECT_FALSE(Info(players[1]).Has("Queue"));
}

TEST_F(LeagueTest, AGameHasNoSideGamesAndAForfeitScoresNothing) {
    server->SetOpening({.pieces = {{0, {Zone::Track, 16, 1}}, {4, {Zone::Track, 20, 44}}}});
    StartLeagueMatch(players, "ludo");
    EXPECT_THAT(PlaceBet(players[0], "猜点", 1, 10), IsRefused(Refusals::NotInLeague));
    EXPECT_FALSE(server->LaunchDrop(players[0].match, 3));
    Throw(players[0], 2);
    EXPECT_THAT(players[0].Pick(0, 4), IsRefused(Refusals::NotInLeague));

    const JsonView quit = players[1].LeagueAction("quit", {{"match", players[1].match}}).Json();
    EXPECT_FALSE(quit.Has("Match"));
    EXPECT_EQ(quit["ludo"]["Used"].Int(), 1);
    // Whoever quits comes last: the game is used up yet scores 0, while player 0 gets 36 units,
    // six points.
    EXPECT_EQ(Win(players[3])["place1"].Int(), 4);
    EXPECT_EQ(Info(players[1])["ludo"]["Units"].Int(), 0);
    EXPECT_EQ(Info(players[0])["ludo"]["Units"].Int(), 36);
    EXPECT_THAT(players[0].Post(players[0].RoomPath("/ready")), IsRefused(Refusals::NotInLeague));
}

}  // namespace
}  // namespace ludo::server
