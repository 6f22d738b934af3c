/*
 * Plays a room's life from the client's side: hosting, entering, stakes, play, results, rematch,
 * expiry and voice. Requests from scripted players change the room, and the checks read it back
 * through replies, later reads and open channels. The tests set up the game through the fixture's
 * server, with queued dice, a chosen opening or rearranged pieces. Time passes in two ways:
 * Advance moves the server on while the clients stay silent, whereas Wait keeps the players handed
 * to it counted as present. A scripted player remembers its current room and match, so a path to
 * an old one must be saved before the player moves on.
 */
#include <fmt/format.h>

#include "server/fixture.h"

namespace ludo::server {
namespace {

using testing::HasSubstr;
using RoomTest = ServerTest;

// Already opens the query string, so further parameters are joined to it with an ampersand, as the
// lobby channel's path does.
const std::string ClassicQuery = "?kind=" + UrlEscape(Texts::Classic);

TEST_F(RoomTest, TheHallSeesALockedRoomComeAndGo) {
    ScriptedPlayer owner = Guest();
    ScriptedPlayer guest = Guest();
    ScriptedChannel hall = guest.Listen("/ws/lobby" + ClassicQuery + "&");
    EXPECT_EQ(hall.Await(), R"({"type":"rooms","rooms":[],"playing":0})");
    // A room of another kind: the list for the classic kind must still hold just one room below.
    Guest().Host(Texts::India, 0);

    guest.room = owner.Host(Texts::Classic, 0, 50, "0042");
    const JsonView listed = JsonView(hall.Await("\"chess\":1"))["rooms"];
    ASSERT_EQ(listed.Size(), 1);
    EXPECT_TRUE(listed[0]["locked"].Bool());
    // A knock without a code, as an invite link's first, is asked for one; it is no wrong code.
    EXPECT_THAT(guest.Post(guest.RoomPath("/enter")), IsRefused(Refusals::CodeNeeded));
    // The code is compared as text. 42 and 0042 are the same number, yet this is refused.
    EXPECT_THAT(guest.Post(guest.RoomPath("/enter"), {{"password", "42"}}), IsRefused(Refusals::WrongRoomCode));
    guest.Join(owner.room, 1, "0042");

    owner.Post(owner.RoomPath("/leave")).Json();
    // The owner's leaving hands the room to the remaining member, who may therefore dismiss it.
    EXPECT_EQ(guest.Room()["owner"].Text(), guest.name);
    guest.Post(guest.RoomPath("/dismiss")).Json();
    hall.Await("\"rooms\":[]");
    EXPECT_THAT(guest.Get(guest.RoomPath()), IsRefused(Refusals::NoSuchRoom));
}

TEST_F(RoomTest, AnInviteLinkOpensAPageThatSaysHowToFollowItWithTheGame) {
    const std::string server = fmt::format("http://127.0.0.1:{}", this->server->Port());
    const ServerReply invite = Connection(this->server->Port()).Send("GET", "/?room=7", "");
    EXPECT_EQ(invite.status, 200);
    EXPECT_THAT(invite.body, HasSubstr("房间 7"));
    EXPECT_THAT(invite.body, HasSubstr("room 7"));
    EXPECT_THAT(invite.body, HasSubstr(fmt::format("./play --server {0} '{0}/?room=7'", server)));
    EXPECT_THAT(invite.body, HasSubstr("还要向发链接的好友要密码"));
    EXPECT_THAT(invite.body, HasSubstr("ask the friend who sent the link for it too"));
    EXPECT_THAT(invite.body, testing::Not(HasSubstr("src=")));

    const ServerReply bare = Connection(this->server->Port()).Send("GET", "/?room=-3", "");
    // A negative number names no room, so the page offers the plain command. The "<" straight
    // after the address shows that no room link follows it.
    EXPECT_THAT(bare.body, HasSubstr(fmt::format("./play --server {}<", server)));
}

TEST_F(RoomTest, AStakedRoomNeedsFourWhoHaveSeenTheStakeAndCanPayIt) {
    Guests players = MakeGuests(server->Port(), 4);
    ScriptedPlayer& owner = players[0];
    // One more than the 1000 a guest starts with, so even the owner cannot get ready until the
    // stake is lowered.
    owner.Host(Texts::Classic, 0, 1001);
    EXPECT_THAT(owner.Post(owner.RoomPath("/ready")), IsRefused(Refusals::TooPoor));
    owner.Post(owner.RoomPath("/stake"), {{"stake", 10}});
    for (const int seat : {1, 2, 3}) players[seat].Join(owner.room, seat);
    for (const int seat : {0, 1, 2}) players[seat].Ready();

    // Seat 1 is ready and cannot be put out, while seat 3, seated but not ready, can.
    EXPECT_THAT(owner.Post(owner.RoomPath("/kick"), {{"seat", 1}}), IsRefused(Refusals::CannotKick));
    const JsonView kicked = owner.Post(owner.RoomPath("/kick"), {{"seat", 3}}).Json();
    EXPECT_EQ(kicked["seat3"].Text(), "");
    EXPECT_EQ(kicked["status"].Text(), Texts::Waiting);
    // A new stake clears the ready marks, so nobody is held to an amount they did not agree to.
    EXPECT_EQ(owner.Post(owner.RoomPath("/stake"), {{"stake", 33}}).Json()["ready"].Text(), "0,0,0,0");

    players[3].Join(owner.room, 3);
    for (ScriptedPlayer& player : players) player.Ready();
    // The stake is taken when the match starts: 1000 - 33 = 967.
    EXPECT_EQ(owner.Room()["balance"].Int(), 967);
    players[2].Room();
    // Pieces are numbered four to a seat: 4 and 5 are seat 1's, 12 is seat 3's. One piece home
    // ranks seat 3 above seat 1 with two on the runway, and seat 0 with neither comes last.
    server->Rearrange(owner.match,
                      {.pieces = {{4, {Zone::Runway, 0, 50}}, {5, {Zone::Runway, 1, 50}}, {12, {Zone::Home, 0, 50}}}});
    const JsonView end = Win(players[2]);
    EXPECT_EQ(end["rake"].Int(), 8);
    // The pot is 4 * 33 = 132, and the rake of 8 leaves 124, paid out as 66, 39, 19 and 0. Less
    // the stake of 33 each, that gives 33, 6, -14 and -33, which add up to minus the rake.
    for (int seat = 0; const auto& [place, net] : {std::pair{4, -33}, {3, -14}, {1, 33}, {2, 6}}) {
        EXPECT_EQ(end.Of("place", seat).Int(), place);
        EXPECT_EQ(end.Of("net", seat).Int(), net);
        // Moves on to the next seat, so this must stay the last use of the seat in the loop.
        EXPECT_EQ(players[seat++].Balance(), 1000 + net);
    }
}

TEST_F(RoomTest, BotsWaitForANewcomerToSitButNotForever) {
    Guests players = MakeGuests(server->Port(), 2);
    players[1].room = players[0].Host(Texts::Classic, 0);
    // Enters without taking a seat, which is enough to hold the bots back once the owner is ready.
    players[1].Post(players[1].RoomPath("/enter"));
    EXPECT_EQ(players[0].Ready()["status"].Text(), Texts::Waiting);
    Wait(31s, players);
    EXPECT_EQ(players[0].Room()["bot"].Text(), "0,1,1,1");
}

TEST_F(RoomTest, AStakedMatchHoldsItsPlayersAndAPracticeMatchLetsThemGo) {
    Guests staked = Start(Texts::Classic, 4, 10);
    Guests practice = Start(Texts::Classic, 2);
    staked[0].Post(staked[0].RoomPath("/leave"));
    EXPECT_EQ(staked[0].Get("/api/rooms" + ClassicQuery).Json()["playing"].Int(), staked[0].room);
    for (const ServerReply& reply :
         {staked[0].Post(practice[0].RoomPath("/enter")), staked[0].Post("/api/rooms", {{"kind", Texts::India}})}) {
        EXPECT_FALSE(reply.Ok());
        EXPECT_THAT(reply.body, HasSubstr("\"pull\":true"));
        EXPECT_EQ(JsonView(reply.body)["id"].Int(), staked[0].room);
    }

    practice[0].Host(Texts::India, 0);
    // A bot takes over seat 0, and the practice match goes on for the player who stayed.
    EXPECT_EQ(practice[1].Room()["bot"].Text(), "1,0,1,1");
    PlaceBet(practice[1], "猜点", 1, 50).Json();
    // Saved first, because hosting makes the player's paths point to the new room.
    const std::string abandoned = practice[1].RoomPath();
    practice[1].Host(Texts::India, 0);
    EXPECT_THAT(practice[1].Get(abandoned), IsRefused(Refusals::NoSuchRoom));
    // The 50 bet on the abandoned match has come back.
    EXPECT_EQ(practice[1].Balance(), 1000);
}

TEST_F(RoomTest, AnIdleClientCannotStallTheTable) {
    Guests players = Start(Texts::Classic);
    server->QueueDice({2});
    Wait(10s, players);
    // Resuming from a seat that is not to move leaves the countdown alone: 15 - 10 = 5 seconds
    // remain.
    EXPECT_EQ(players[1].Post(players[1].RoomPath("/resume")).Json()["seconds"].Int(), 5);
    // The first resume by the player to move restarts the countdown at 15. The later ones find 14,
    // 13 and so on down to 1, so resuming again and again buys no more time.
    for (int left = 15; left > 0; --left) {
        EXPECT_EQ(players[0].Post(players[0].RoomPath("/resume")).Json()["seconds"].Int(), left);
        Wait(1s, players);
    }

    const JsonView passed = players[0].Room();
    // When time ran out the server threw the queued 2 for seat 0 and passed the turn to seat 1.
    for (const auto& [key, value] :
         {std::pair{"step", 1}, {"turn", 1}, {"dice", 0}, {"rollSeat", 0}, {"rollDice", 2}, {"rollStep", 1}}) {
        EXPECT_EQ(passed[key].Int(), value) << key;
    }
    // Being slow is not being away: both players stayed in touch all along.
    EXPECT_EQ(passed["away"].Text(), "0,0,0,0");
}

TEST_F(RoomTest, TheServerPlaysForThoseAwayAtThePaceOfTheScreen) {
    Guests players = Start(Texts::Classic);
    ScriptedPlayer& watcher = players[1];
    server->QueueDice({6, 5, 1});
    players[0].Post(players[0].RoomPath("/leave"));
    // Moves the server on in steps of 100 ms until the match's step number changes, and returns
    // the time that took. The result is therefore only as fine as one step, which the tolerance of
    // 150 below has to cover.
    const auto nextStepAfter = [&] {
        std::chrono::milliseconds waited{};
        for (const int step = watcher.Room()["step"].Int(); watcher.Room()["step"].Int() == step; waited += 100ms) {
            server->Advance(100ms);
        }
        return waited.count();
    };
    // Starts at no known point within a step, so its time is dropped. It lines the next two
    // measurements up with a step change.
    nextStepAfter();
    EXPECT_NEAR(nextStepAfter(), 1500 + 500, 150);
    EXPECT_NEAR(nextStepAfter(), 430 + 500, 150);

    EXPECT_EQ(watcher.Room()["away"].Text(), "1,0,0,0");
    players[0].Pick(0).Json();
    // Leaves out seat 3, which then counts as away, while seat 0 is back since its own pick. Seat
    // 3's reading the room is enough to bring it back too.
    Wait(15s, std::span(players).first(3));
    EXPECT_EQ(watcher.Room()["away"].Text(), "0,0,0,1");
    EXPECT_EQ(players[3].Room()["away"].Text(), "0,0,0,0");
}

TEST_F(RoomTest, TheWinningMoveIsSeenBeforeTheResultsAndARematchFollows) {
    server->SetOpening(AboutToWin(Seat::Yellow, Texts::Classic));
    Guests players = Start(Texts::Classic, 2);
    ScriptedPlayer& winner = players[0];
    ScriptedChannel channel = winner.Listen(fmt::format("/ws/match?match={}&", winner.match));
    Throw(winner, 1);
    winner.Pick(0).Json();
    EXPECT_EQ(JsonView(channel.Await("rolled"))["moveCount"].Int(), 1);
    EXPECT_TRUE(JsonView(channel.Await("moved"))["won"].Bool());

    players[1].Post(players[1].RoomPath("/leave"));
    // The match still reads as running after 4.9 seconds, though it takes no more rolls. The
    // results are in by 7.9 seconds.
    server->Advance(4900ms);
    EXPECT_EQ(winner.Room()["status"].Text(), Texts::Running);
    EXPECT_THAT(winner.Roll(), IsRefused(Refusals::MatchOver));
    server->Advance(3s);
    const JsonView end = winner.Room();
    EXPECT_EQ(end["status"].Text(), Texts::Ended);
    EXPECT_EQ(end["members"].Text(), winner.name);
    EXPECT_EQ(end["bot"].Text(), "0,0,0,0");

    const std::string oldRoll = winner.MatchPath("/roll");
    EXPECT_EQ(winner.Ready()["step"].Int(), 0);
    // The channel was opened with the first match's number and still hears the rematch start.
    channel.Await("started");
    EXPECT_THAT(winner.Post(oldRoll, {{"player", winner.name}}), IsRefused(Refusals::MatchOver));
}

TEST_F(RoomTest, ARoomWhoseMembersFellSilentExpires) {
    ScriptedPlayer owner = Guest();
    owner.Host(Texts::Classic, 0);
    // Advance rather than Wait, which would keep the owner present and the room alive.
    server->Advance(4min);
    EXPECT_EQ(owner.Get("/api/rooms" + ClassicQuery).Json()["rooms"].Size(), 0);
}

TEST_F(RoomTest, VoiceReachesTheOthersOfTheRoomOnly) {
    Guests players = Start(Texts::Classic, 2);
    Guests elsewhere = Start(Texts::Classic, 2);
    const auto listen = [](ScriptedPlayer& player) {
        return player.Listen(fmt::format("/ws/voice?match={}&", player.match));
    };
    // The size counts the 12 bytes of header, so the limits below are those of the whole message.
    const auto wav = [](char fill, std::size_t size) { return "RIFF....WAVE" + std::string(size - 12, fill); };
    // What hearers receive starts with four bytes, the seat as a number and three zeros. The
    // braces build the string from single characters, so the zeros are kept.
    const auto from = [](char seat, const std::string& take) { return std::string{seat, 0, 0, 0} + take; };

    Win(players[0]);
    players[0].Ready();
    players[1].Post(players[1].RoomPath("/ready")).Json();
    players[0].Room();
    // Seat 1 got ready through a bare request and still holds the finished match's number. Its
    // voice channels, opened with that number, must reach the room all the same.
    ASSERT_NE(players[0].match, players[1].match);
    ScriptedChannel speaker = listen(players[1]), speakerAgain = listen(players[1]), hearer = listen(players[0]);
    ScriptedChannel stranger = listen(elsewhere[0]);

    // Has no wave header and is dropped without closing the channel: the first thing the hearer
    // gets is the take after it.
    speaker.Send({std::string(100, 'x'), true});
    speaker.Send({wav('a', 286'720), true});
    EXPECT_TRUE(hearer.Await() == from(1, wav('a', 286'720)));
    EXPECT_EQ(players[0].Room()["voices"][0]["player"].Text(), players[1].name);

    hearer.Send({wav('b', 50), true});
    listen(elsewhere[1]).Send({wav('c', 50), true});
    // Had the speaker's own take been echoed to either of its two channels, that would arrive here
    // first.
    EXPECT_EQ(speaker.Await(), from(0, wav('b', 50)));
    EXPECT_EQ(speakerAgain.Await(), from(0, wav('b', 50)));
    EXPECT_EQ(stranger.Await(), from(1, wav('c', 50)));

    // One byte more than the largest take accepted above, and the channel is closed.
    speaker.Send({wav('a', 286'721), true});
    EXPECT_TRUE(speaker.AwaitClose());
    players[1].Host(Texts::Classic, 0);
    EXPECT_TRUE(speakerAgain.AwaitClose());
}

}  // namespace
}  // namespace ludo::server
