/*
 * Sends a real server on loopback what it has to turn down, and checks the exact refusal and that
 * nothing else changed. The tests go from well-formed requests by the wrong sender, through broken
 * HTTP, to connections that only hold a place and a second server that wants the same folder or
 * port. The server's clock moves only when a test advances it, so time limits are reached at a
 * known step, while the patience given to a raw connection is real time.
 */
#include <fmt/format.h>

#include "server/fixture.h"

namespace ludo::server {
namespace {

using namespace Refusals;
using HostileTest = ServerTest;

TEST_F(HostileTest, RequestsThatAreNotTheSendersToMakeChangeNothing) {
    // Has to be set before Start. With piece 0 on the track, the two thrown below leaves a pick
    // open, which the PickFirst case relies on.
    server->SetOpening({.pieces = {{0, {Zone::Track, 16, 1}}, {4, {Zone::Track, 40, 12}}}});
    Guests table = Start(Texts::Classic, 4, 10);
    Guests waiting = MakeGuests(server->Port(), 3);
    ScriptedPlayer &mover = table[0], &rival = table[1], &owner = waiting[0], &member = waiting[1],
                   &stranger = waiting[2];
    ScriptedPlayer onlooker = Guest(), forger = Guest();
    // Changes one character and keeps the length: a token that begins with 'a' gets 'b', any other
    // gets 'a', so it differs from the issued one whatever that was.
    forger.token[0] = forger.token[0] == 'a' ? 'b' : 'a';
    onlooker.Post(mover.RoomPath("/enter")).Json();
    member.Join(owner.Host(Texts::India, 0, 0, "1234"), 1, "1234");
    Throw(mover, 2);

    // The name comes from `as` but the token from the sender, so a case can let them disagree:
    // rival sending pick(mover, ...) expects OtherPlayer. The plane is text so that "0x", which
    // starts like a number, can be sent.
    const auto pick = [&](const ScriptedPlayer& as, std::string_view plane, int shot) {
        return Form{{"player", as.name}, {"plane", plane}, {"shot", shot}};
    };
    const auto bet = [](std::string_view kind, int number, int stake) {
        return Form{{"kind", kind}, {"pick", number}, {"stake", stake}};
    };
    // Among the stakes, 1ll << 32 is 4,294,967,296, whose low 32 bits are zero: cut to 32 bits, it
    // would pass for a stake of 0.
    const struct {
        ScriptedPlayer& sender;
        std::string path;
        // No form makes a GET, an empty one a POST: the owner's dismissal with {} expects
        // NotFound, the member's with Form{} expects NotOwner.
        std::optional<Form> form;
        Refusal refusal;
    } cases[] = {
        {forger, "/api/me", {}, SignedOut},
        {forger, mover.RoomPath(), {}, SignedOut},
        {stranger, owner.RoomPath(), {}, NotMember},
        {stranger, mover.MatchPath(), {}, NotMember},
        {stranger, owner.RoomPath("/sit"), Form{{"seat", 2}}, NotMember},
        {stranger, owner.RoomPath("/resume"), Form{}, NotMember},
        {stranger, owner.RoomPath("/enter"), Form{}, CodeNeeded},
        {stranger, "/api/rooms/99999999999999999999", {}, NoSuchRoom},
        {stranger, "/api/rooms", Form{{"kind", "象棋"}}, NoSuchGame},
        {stranger, "/api/rooms", Form{{"kind", Texts::India}, {"password", "12a4"}}, BadRoomCode},
        {stranger, "/files/../ludo.db", {}, NotFound},
        {stranger, "/api/login", Form{{"username", "' OR 1=1 --"}, {"password", ""}}, WrongLogin},
        {stranger, "/api/me/avatar", Form{{"file", "picture"}}, BadPicture},
        {stranger, "/api/feedback", Form{{"text", "\x1b[2J"}}, Malformed},
        {stranger, "/api/feedback", Form{{"text", "\xff\xfe"}}, Malformed},
        {stranger, "/api/feedback", Form{{"text", std::string(20'000, 'a')}}, TooLarge},
        {member, owner.RoomPath("/sit"), Form{{"seat", 0}}, SeatTaken},
        {member, owner.RoomPath("/sit"), Form{{"seat", -1}}, Malformed},
        {member, owner.RoomPath("/stake"), Form{{"stake", 5}}, NotOwner},
        {member, owner.RoomPath("/kick"), Form{{"seat", 0}}, NotOwner},
        {member, owner.RoomPath("/dismiss"), Form{}, NotOwner},
        {owner, owner.RoomPath("/dismiss"), {}, NotFound},
        {owner, owner.RoomPath("/stake"), Form{{"stake", -5}}, BadStake},
        {owner, owner.RoomPath("/stake"), Form{{"stake", 1ll << 32}}, BadStake},
        {mover, mover.RoomPath("/dismiss"), Form{}, StillPlaying},
        {mover, mover.RoomPath("/stake"), Form{{"stake", 0}}, StillPlaying},
        {mover, mover.MatchPath("/roll"), Form{{"player", mover.name}}, PickFirst},
        {mover, mover.MatchPath("/pick"), pick(mover, "1", -1), CannotMove},
        {mover, mover.MatchPath("/pick"), pick(mover, "4", -1), CannotMove},
        {mover, mover.MatchPath("/pick"), pick(mover, "16", -1), Malformed},
        {mover, mover.MatchPath("/pick"), pick(mover, "0x", -1), Malformed},
        {mover, mover.MatchPath("/pick"), pick(mover, "0", 4), CannotShoot},
        {rival, mover.MatchPath("/pick"), pick(mover, "0", -1), OtherPlayer},
        {rival, mover.MatchPath("/pick"), pick(rival, "4", -1), NotYourTurn},
        {stranger, mover.MatchPath("/pick"), pick(stranger, "0", -1), NotYourMatch},
        {onlooker, mover.MatchPath("/guess"), bet("猜点", 1, 10), NotYourMatch},
        {rival, mover.MatchPath("/guess"), bet("猜点", 7, 10), BadBet},
        {rival, mover.MatchPath("/guess"), bet("猜和", 2, 10), BadBet},
        {rival, mover.MatchPath("/guess"), bet("猜", 1, 10), BadBet},
        {rival, mover.MatchPath("/guess"), bet("猜点", 1, -10), BadBetStake},
        {rival, mover.MatchPath("/guess"), bet("猜点", 1, 501), BadBetStake},
    };

    // The clock stands still, so a difference between two readings comes from a request and not
    // from time passing.
    const auto state = [&] {
        return mover.Get(mover.RoomPath()).body + rival.Get(rival.RoomPath()).body + owner.Get(owner.RoomPath()).body;
    };
    const std::string before = state();
    for (const auto& [sender, path, form, refusal] : cases) {
        EXPECT_THAT(form ? sender.Post(path, *form) : sender.Get(path), IsRefused(refusal)) << path;
    }
    EXPECT_EQ(state(), before);

    // The first entry spells out the tuple type for the other braces, and pointers spare copying
    // the players. The query carries no kind, so the lobby has no game to go by and NoSuchGame is
    // expected.
    for (const auto& [target, sender, refusal] : {std::tuple{"/ws/presence", &forger, SignedOut},
                                                  {"/ws/match", &stranger, NotMember},
                                                  {"/ws/voice", &stranger, NotMember},
                                                  {"/ws/lobby", &stranger, NoSuchGame},
                                                  {"/ws/other", &stranger, NotFound}}) {
        EXPECT_THAT(
            Connection(server->Port()).Upgrade(fmt::format("{}?match={}&token={}", target, mover.match, sender->token)),
            IsRefused(refusal));
    }
}

TEST_F(HostileTest, BrokenHttpGetsOneLine) {
    // Two cases need an answer before the request is complete: neither the announced
    // 99,999,999,999 bytes nor the chunk of 0xfffff, 1,048,575 bytes, ever follows. The path of
    // 100,000 letters lacks a Host too, yet expects TooLarge, so its size is judged first.
    const std::pair<std::string, Refusal> cases[] = {
        {"\x16\x03\x01 hello\r\n\r\n", Malformed},
        {"GET /api/sfx HTTP/1.1\r\n\r\n", Malformed},
        {"GET /api/sfx HTTP/1.1\r\nHost: a/\"b\r\n\r\n", Malformed},
        {"GET /api/sfx?t=%4 HTTP/1.1\r\nHost: a\r\n\r\n", Malformed},
        {"GET /?room=7 HTTP/1.1\r\nHost: a;$(id)\r\n\r\n", Malformed},
        {"GET /api/board-bg HTTP/1.1\r\nHost: a'<b\r\n\r\n", Malformed},
        {"GET /api/sfx HTTP/1.1\r\nHost: a:b\r\n\r\n", Malformed},
        {"GET /api/sfx HTTP/1.1\r\nHost: 127.0.0.1:80:80\r\n\r\n", Malformed},
        {"GET /api/sfx HTTP/1.1\r\nHost: [::1\r\n\r\n", Malformed},
        {"GET /api/sfx HTTP/1.1\r\nHost: [::1]x\r\n\r\n", Malformed},
        {"GET /api/sfx HTTP/1.1\r\nHost: a]:80\r\n\r\n", Malformed},
        {"DELETE /api/me HTTP/1.1\r\nHost: a\r\n\r\n", NotFound},
        {"POST /api/guest HTTP/1.1\r\nHost: a\r\nContent-Length: -1\r\n\r\n", Malformed},
        {"POST /api/me/avatar HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999999\r\n\r\n", TooLarge},
        {"POST /api/guest HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\nfffff\r\n", TooLarge},
        {"GET /" + std::string(100'000, 'a') + " HTTP/1.1\r\n\r\n", TooLarge},
    };
    for (const auto& [request, refusal] : cases) {
        EXPECT_THAT(Connection(server->Port()).Exchange(request), IsRefused(refusal)) << request.substr(0, 80);
    }
    // The other side of the Host rule: a port may be absent, or empty after its colon, and IPv6
    // stands in brackets.
    for (const std::string_view host : {"a", "127.0.0.1:8093", "[::1]", "[::1]:8093", "play.example:"}) {
        EXPECT_EQ(
            Connection(server->Port()).Exchange(fmt::format("GET /api/sfx HTTP/1.1\r\nHost: {}\r\n\r\n", host)).status,
            200)
            << host;
    }
    EXPECT_EQ(Guest().Balance(), 1000);
}

TEST_F(HostileTest, IdleConnectionsFromOneAddressAreCappedAndTimedOutWhileOthersAreServed) {
    AllowManyConnections();
    // Has to match the server's own limit: with a higher one idle[256] would stay open, with a
    // lower one idle[255] would be hung up.
    constexpr int Cap = 256;
    const std::string attacker = ScriptedPlayer::NewAddress();
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < Cap + 20; ++i) idle.push_back(std::make_unique<RawConnection>(server->Port(), attacker));
    // A header that never ends, and a connection that has had its answer and waits for the next request.
    const RawConnection slow(server->Port(), ScriptedPlayer::NewAddress());
    slow.Send("GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    const RawConnection answered(server->Port(), ScriptedPlayer::NewAddress());
    answered.Send(fmt::format("GET /api/sfx HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", server->Port()));
    // Also reads the answer away. Left unread, it would satisfy the later check at 0ms without
    // telling whether the server hung up.
    EXPECT_FALSE(answered.HungUp());

    // Comes before the look at the first 256: once the last 20 are hung up, the server has dealt
    // with the earlier arrivals, and 0ms is enough for those.
    for (int i = Cap; i < Cap + 20; ++i) EXPECT_TRUE(idle[i]->HungUp()) << i;
    EXPECT_THROW(ScriptedPlayer(server->Port(), attacker), std::runtime_error);
    for (int i = 0; i < Cap; ++i) EXPECT_FALSE(idle[i]->HungUp(0ms)) << i;
    ScriptedPlayer other = Guest();

    server->Advance(4s);
    EXPECT_EQ(other.Get("/api/me").status, 200);
    EXPECT_FALSE(idle[0]->HungUp(200ms));
    // Five seconds in all. The unfinished header is cut off as well, so sending part of a request
    // buys no time, while a connection that has had an answer may wait longer.
    server->Advance(1s);
    for (int i = 0; i < Cap; ++i) EXPECT_TRUE(idle[i]->HungUp()) << i;
    EXPECT_TRUE(slow.HungUp());
    EXPECT_FALSE(answered.HungUp(0ms));
    EXPECT_NO_THROW(ScriptedPlayer(server->Port(), attacker));
    EXPECT_EQ(other.Get("/api/me").status, 200);
}

TEST_F(HostileTest, ASecondServerGetsNeitherTheFolderNorThePortAndLeavesNothingBehind) {
    const TemporaryFolder other;
    EXPECT_THROW(LocalServer({.dataFolder = folder.Path()}), std::runtime_error);
    EXPECT_THROW(LocalServer({.dataFolder = other.Path() / "data", .port = server->Port()}), std::runtime_error);
    // The failed start was given a folder that did not exist yet, and must not leave it there.
    EXPECT_FALSE(std::filesystem::exists(other.Path() / "data"));
}

}  // namespace
}  // namespace ludo::server
