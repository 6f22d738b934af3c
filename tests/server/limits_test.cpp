#include <condition_variable>
#include <mutex>

#include <fmt/format.h>

#include "server/api/voice_relay.h"
#include "server/api/workers.h"
#include "server/fixture.h"

namespace ludo::server {
namespace {

using namespace Refusals;

class LimitsTest : public ServerTest {
protected:
    static ServerReply Enter(ScriptedPlayer& player, int room, std::string_view code) {
        return player.Post(fmt::format("/api/rooms/{}/enter", room), {{"password", code}});
    }

    static ServerReply Login(Connection& from, std::string_view name, std::string_view password) {
        return from.Send("POST", "/api/login", "", EncodeForm({{"username", name}, {"password", password}}));
    }

    static std::string Code(int number) { return fmt::format("{:04}", number); }
};

TEST_F(LimitsTest, TryingRoomCodesFromOneAddressTakesDays) {
    ScriptedPlayer owner = Guest();
    const int room = owner.Host(Texts::Classic, 0, 0, "9999");
    const std::string address = ScriptedPlayer::NewAddress();
    Guests guessers;
    for (int i = 0; i < 2; ++i) guessers.emplace_back(server->Port(), address);

    int next = 0;
    for (ScriptedPlayer& guesser : guessers) {
        for (int miss = 0; miss < 5; ++miss) EXPECT_THAT(Enter(guesser, room, Code(next++)), IsRefused(WrongRoomCode));
        EXPECT_THAT(Enter(guesser, room, "9999"), IsRefused(TooManyTries));
    }
    // Neither an empty knock nor a room without a code is slowed.
    EXPECT_THAT(Enter(guessers[0], room, ""), IsRefused(CodeNeeded));
    EXPECT_EQ(Enter(guessers[0], guessers[1].Host(Texts::Classic, 0), "").status, 200);

    int judged = 0;
    for (int second = 0; second < 600; ++second) {
        server->Advance(1s);
        owner.Room();
        judged += Enter(guessers[second % 2], room, Code(next + judged)).body == WrongRoomCode.text;
    }
    // One code in 15 s: all 10,000 take some 42 hours.
    EXPECT_EQ(judged, 40);
    ScriptedPlayer friendElsewhere = Guest();
    EXPECT_EQ(Enter(friendElsewhere, room, "9999").status, 200);
}

TEST_F(LimitsTest, ManyAddressesShutARoomToNewcomersButNotToItsMembers) {
    ScriptedPlayer owner = Guest(), member = Guest();
    const int room = owner.Host(Texts::India, 0, 0, "2468");
    member.Join(room, 1, "2468");
    for (int guesser = 0; guesser < 4; ++guesser) {
        ScriptedPlayer player = Guest();
        for (int miss = 0; miss < 5; ++miss) EXPECT_THAT(Enter(player, room, Code(miss)), IsRefused(WrongRoomCode));
    }

    ScriptedPlayer newcomer = Guest();
    EXPECT_THAT(Enter(newcomer, room, "2468"), IsRefused(TooManyTries));
    EXPECT_EQ(Enter(member, room, "").status, 200);
    EXPECT_EQ(Enter(member, room, "1111").status, 200);
    server->Advance(5s);
    EXPECT_EQ(Enter(newcomer, room, "2468").status, 200);
}

TEST_F(LimitsTest, AFloodOfWrongPasswordsFromOneAddressLeavesTheOwnerSigningIn) {
    ScriptedPlayer owner = Guest();
    Connection flood(server->Port(), ScriptedPlayer::NewAddress());
    for (int miss = 0; miss < 20; ++miss) EXPECT_THAT(Login(flood, owner.name, "wrong"), IsRefused(WrongLogin));
    EXPECT_THAT(Login(flood, owner.name, owner.password), IsRefused(TooManyTries));
    EXPECT_THAT(Login(flood, "nobody", "wrong"), IsRefused(TooManyTries));

    int judged = 0;
    for (int second = 1; second <= 600; ++second) {
        server->Advance(1s);
        judged += Login(flood, owner.name, "wrong").body == WrongLogin.text;
        if (second % 60 == 0)
            EXPECT_NO_THROW(ScriptedPlayer(server->Port(), owner.name, owner.password, owner.address));
    }
    EXPECT_EQ(judged, 20);
    EXPECT_NO_THROW(ScriptedPlayer(server->Port(), owner.name, owner.password));
}

TEST_F(LimitsTest, ManyAddressesTogetherShutAnAccountToNewSignIns) {
    ScriptedPlayer owner = Guest();
    for (int address = 0; address < 3; ++address) {
        Connection flood(server->Port(), ScriptedPlayer::NewAddress());
        for (int miss = 0; miss < 10; ++miss) EXPECT_THAT(Login(flood, owner.name, "wrong"), IsRefused(WrongLogin));
    }
    Connection elsewhere(server->Port(), ScriptedPlayer::NewAddress());
    EXPECT_THAT(Login(elsewhere, owner.name, owner.password), IsRefused(TooManyTries));
    EXPECT_EQ(owner.Get("/api/me").status, 200);
    server->Advance(20s);
    EXPECT_EQ(Login(elsewhere, owner.name, owner.password).status, 200);
}

TEST_F(LimitsTest, OneAddressMakesTwentyAccountsAtOnceThenOneInTenMinutes) {
    const std::string address = ScriptedPlayer::NewAddress();
    for (int guest = 0; guest < 20; ++guest) ScriptedPlayer(server->Port(), address);
    Connection more(server->Port(), address);
    const auto registration = [&](std::string_view name) {
        return more.Send("POST", "/api/register", "",
                         EncodeForm({{"username", name},
                                     {"phone", "13800138000"},
                                     {"password", "secret-word"},
                                     {"password2", "secret-word"}}));
    };
    EXPECT_THAT(more.Send("POST", "/api/guest", ""), IsRefused(TooManyAccounts));
    EXPECT_THAT(registration("Anna"), IsRefused(TooManyAccounts));
    EXPECT_NO_THROW(Guest());

    server->Advance(10min);
    EXPECT_EQ(registration("Anna").status, 200);
    EXPECT_THAT(more.Send("POST", "/api/guest", ""), IsRefused(TooManyAccounts));
}

TEST_F(LimitsTest, BehindAProxyOnlyThePlayersAddressesCount) {
    const TemporaryFolder otherFolder;
    const LocalServer proxied(
        {.dataFolder = otherFolder.Path(), .behindProxy = true, .manualClock = true, .quickStorage = true});
    const auto guest = [](int port, std::string_view forwardedFor) {
        return Connection(port).Send("POST", "/api/guest", fmt::format("X-Forwarded-For: {}\r\n", forwardedFor));
    };
    for (int player = 0; player < 21; ++player) {
        EXPECT_EQ(guest(proxied.Port(), fmt::format("10.0.0.7, 192.0.2.{}", player)).status, 200);
        const ServerReply ignored = guest(server->Port(), fmt::format("192.0.2.{}", player));
        EXPECT_EQ(ignored.status, player < 20 ? 200 : TooManyAccounts.status);
    }
    for (int again = 0; again < 19; ++again) guest(proxied.Port(), "192.0.2.1");
    EXPECT_THAT(guest(proxied.Port(), "2001:db8::1, 192.0.2.1"), IsRefused(TooManyAccounts));
}

TEST_F(LimitsTest, ATableOfFriendsBehindOneRouterNeverMeetsALimit) {
    const std::string router = ScriptedPlayer::NewAddress();
    Guests friends;
    for (int i = 0; i < 8; ++i) friends.emplace_back(server->Port(), router);
    const int room = friends[0].Host(Texts::Classic, 0, 0, "1357");
    for (ScriptedPlayer& player : friends) {
        if (&player != &friends[0]) {
            EXPECT_THAT(Enter(player, room, "1375"), IsRefused(WrongRoomCode));
            EXPECT_EQ(Enter(player, room, "1357").status, 200);
        }
        Connection device(server->Port(), router);
        EXPECT_THAT(Login(device, player.name, "typo"), IsRefused(WrongLogin));
        for (int start = 0; start < 10; ++start) EXPECT_EQ(Login(device, player.name, player.password).status, 200);
    }
}

TEST_F(LimitsTest, VoiceGoesOutNoFasterThanAPersonCanSpeak) {
    Guests players = Start(Texts::Classic, 2);
    const auto listen = [&](ScriptedPlayer& player) {
        return player.Listen(fmt::format("/ws/voice?match={}&", player.match));
    };
    // 16-bit mono at 16 kHz, after the 44 bytes of its header.
    const auto take = [](Millis length) {
        return SocketMessage{"RIFF....WAVE" + std::string(32 + length.count() * 32, 'a'), true};
    };
    const auto lastNote = [&] { return players[0].Room()["voices"].Items().back()["seq"].Int(); };
    ScriptedChannel speaker = listen(players[1]), hearer = listen(players[0]);

    for (int held = 0; held < 4; ++held) {
        speaker.Send(take(8s));
        hearer.Await("RIFF");
        server->Advance(8s);
    }
    EXPECT_EQ(lastNote(), 4);

    for (int flood = 0; flood < 200; ++flood) speaker.Send(take(500ms));
    // Too long, so that the server closes the channel once it has read the flood.
    speaker.Send({std::string(MaxVoiceTake + 1, 'x'), true});
    EXPECT_TRUE(speaker.AwaitClose());
    EXPECT_EQ(lastNote(), 4 + 12);
}

TEST(WorkersTest, AClientWaitsForItsOwnJobsWhileOthersAreServedInTurn) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> started;
    bool firstOpen = false, lastOpen = false;
    const auto job = [&](std::string client, const bool& open) {
        return [&, client] {
            std::unique_lock lock(mutex);
            started.push_back(client);
            changed.notify_all();
            changed.wait(lock, [&] { return open; });
        };
    };
    const auto await = [&](std::size_t count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started.size() >= count; });
    };
    const auto open = [&](bool& gate) {
        const std::scoped_lock lock(mutex);
        gate = true;
        changed.notify_all();
    };

    Workers workers;
    // One thread stays busy until the end, so that the other takes the jobs one by one, in the order it is given.
    EXPECT_TRUE(workers.Post("sleeper", job("sleeper", lastOpen)));
    EXPECT_TRUE(workers.Post("flood", job("flood", firstOpen)));
    await(2);
    for (std::size_t i = 0; i < Workers::ClientShare; ++i) EXPECT_TRUE(workers.Post("flood", job("flood", firstOpen)));
    EXPECT_FALSE(workers.HasRoom("flood"));
    EXPECT_FALSE(workers.Post("flood", job("flood", firstOpen)));
    EXPECT_TRUE(workers.HasRoom("friend"));
    EXPECT_TRUE(workers.Post("friend", job("friend", firstOpen)));
    open(firstOpen);
    await(7);
    EXPECT_THAT(std::span(started).subspan(2), testing::ElementsAre("flood", "friend", "flood", "flood", "flood"));
    open(lastOpen);
}

}  // namespace
}  // namespace ludo::server
