/*
 * Checks how the server slows guessing, flooding and hoarding without holding up ordinary players.
 * Tests on a real server spend allowances that belong to an address, an account or a room, and
 * these come back only as the test advances the clock. Others call Limits, KnownAddresses and
 * Allowance directly and hand them the time. The last ones drive Workers, whose queue shares its
 * threads among clients, with jobs that block until a gate opens. Many loops spend an allowance to
 * its last unit, so their counts have to follow the limits.
 */
#include "server/api/limits.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "server/api/voice_relay.h"
#include "server/api/workers.h"
#include "server/fixture.h"

namespace ludo::server {
namespace {

using namespace Refusals;
using namespace std::string_literals;

class LimitsTest : public ServerTest {
protected:
    // Posts the code itself instead of calling Join, so that a refusal comes back as a reply to
    // compare and nobody takes a seat.
    static ServerReply Enter(ScriptedPlayer& player, int room, std::string_view code) {
        return player.Post(fmt::format("/api/rooms/{}/enter", room), {{"password", code}});
    }

    // Goes over a given connection, because the address it comes from is one of the things
    // counted.
    static ServerReply Login(Connection& from, std::string_view name, std::string_view password) {
        return from.Send("POST", "/api/login", "", EncodeForm({{"username", name}, {"password", password}}));
    }

    // Pads to four digits: 7 becomes "0007".
    static std::string Code(int number) { return fmt::format("{:04}", number); }
};

TEST_F(LimitsTest, TryingRoomCodesFromOneAddressTakesDays) {
    ScriptedPlayer owner = Guest();
    const int room = owner.Host(Texts::Classic, 0, 0, "9999");
    const std::string address = ScriptedPlayer::NewAddress();
    Guests guessers;
    for (int i = 0; i < 2; ++i) guessers.emplace_back(server->Port(), address);

    int next = 0;
    // Each guest has five misses, after which even the right code is refused. The ten codes tried
    // are 0000 to 0009, which leaves `next` at 10.
    for (ScriptedPlayer& guesser : guessers) {
        for (int miss = 0; miss < 5; ++miss) EXPECT_THAT(Enter(guesser, room, Code(next++)), IsRefused(WrongRoomCode));
        EXPECT_THAT(Enter(guesser, room, "9999"), IsRefused(TooManyTries));
    }
    // Neither an empty knock nor a room without a code is slowed.
    EXPECT_THAT(Enter(guessers[0], room, ""), IsRefused(CodeNeeded));
    EXPECT_EQ(Enter(guessers[0], guessers[1].Host(Texts::Classic, 0), "").status, 200);

    int judged = 0;
    // The guests take turns, one try a second, and only a reply of WrongRoomCode counts as judged.
    // 600 s at one in 15 s make 40, so the refused tries in between do not lengthen the wait. The
    // codes get no further than 0050 and cannot hit 9999 by chance.
    for (int second = 0; second < 600; ++second) {
        server->Advance(1s);
        // Keeps the owner polling while time passes, as Wait does for its players.
        owner.Room();
        judged += Enter(guessers[second % 2], room, Code(next + judged)).body == WrongRoomCode.text;
    }
    // One code in 15 s: all 10,000 take some 42 hours.
    EXPECT_EQ(judged, 40);
    // The room has an allowance of its own, which earns a try back in 5 s, as the next test shows.
    // Misses 15 s apart do not use it up, so a friend at another address gets in.
    ScriptedPlayer friendElsewhere = Guest();
    EXPECT_EQ(Enter(friendElsewhere, room, "9999").status, 200);
}

TEST_F(LimitsTest, ManyAddressesShutARoomToNewcomersButNotToItsMembers) {
    ScriptedPlayer owner = Guest(), member = Guest();
    const int room = owner.Host(Texts::India, 0, 0, "2468");
    member.Join(room, 1, "2468");
    // Four guests with five misses each make 20, the room's whole allowance, although none goes
    // beyond their own five.
    for (int guesser = 0; guesser < 4; ++guesser) {
        ScriptedPlayer player = Guest();
        for (int miss = 0; miss < 5; ++miss) EXPECT_THAT(Enter(player, room, Code(miss)), IsRefused(WrongRoomCode));
    }

    ScriptedPlayer newcomer = Guest();
    EXPECT_THAT(Enter(newcomer, room, "2468"), IsRefused(TooManyTries));
    EXPECT_EQ(Enter(member, room, "").status, 200);
    // Someone already in the room needs no code, so even a wrong one does not keep a member out.
    EXPECT_EQ(Enter(member, room, "1111").status, 200);
    // One try comes back to the room in 5 s, and the newcomer's right code uses it.
    server->Advance(5s);
    EXPECT_EQ(Enter(newcomer, room, "2468").status, 200);
}

TEST_F(LimitsTest, AFloodOfWrongPasswordsFromOneAddressLeavesTheOwnerSigningIn) {
    ScriptedPlayer owner = Guest();
    Connection flood(server->Port(), ScriptedPlayer::NewAddress());
    for (int miss = 0; miss < 20; ++miss) EXPECT_THAT(Login(flood, owner.name, "wrong"), IsRefused(WrongLogin));
    // The address is spent after 20 misses: neither the right password nor another name gets
    // through from there.
    EXPECT_THAT(Login(flood, owner.name, owner.password), IsRefused(TooManyTries));
    EXPECT_THAT(Login(flood, "nobody", "wrong"), IsRefused(TooManyTries));

    int judged = 0;
    // 600 s at one try in 30 s make 20 judged, though the flood asks every second. The account
    // itself allows 30 misses and earns one back in 20 s, faster than this flood spends them, so
    // the owner signs in at home each minute and, at the end, from a new address.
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
    // Ten misses from each of three addresses spend the account's 30 while each address is still
    // below its own 20, so it is the account that refuses the fourth address.
    for (int address = 0; address < 3; ++address) {
        Connection flood(server->Port(), ScriptedPlayer::NewAddress());
        for (int miss = 0; miss < 10; ++miss) EXPECT_THAT(Login(flood, owner.name, "wrong"), IsRefused(WrongLogin));
    }
    Connection elsewhere(server->Port(), ScriptedPlayer::NewAddress());
    EXPECT_THAT(Login(elsewhere, owner.name, owner.password), IsRefused(TooManyTries));
    // The limit is on signing in; a token already issued goes on working.
    EXPECT_EQ(owner.Get("/api/me").status, 200);
    server->Advance(20s);
    EXPECT_EQ(Login(elsewhere, owner.name, owner.password).status, 200);
}

TEST_F(LimitsTest, AnOwnerAtAKnownAddressSignsInWhileOtherAddressesGuess) {
    ScriptedPlayer owner = Guest();
    Connection known(server->Port(), owner.address);
    // A deque grows without moving the connections it already holds.
    std::deque<Connection> guessers;
    for (int address = 0; address < 2; ++address) guessers.emplace_back(server->Port(), ScriptedPlayer::NewAddress());
    const auto guess = [&] {
        for (Connection& guesser : guessers) Login(guesser, owner.name, "wrong");
    };

    // Their bursts use up the account's, then each misses once in 30 s, faster than the account earns back.
    for (int miss = 0; miss < 20; ++miss) guess();
    // Two misses every 30 s, against an account that earns one and a half in that time, keep it
    // shut for the hour. At 0, 600 and so on up to 3600 s, the known address gets in and a new one
    // does not.
    for (int second = 0; second <= 3600; second += 30) {
        if (second % 600 == 0) {
            EXPECT_EQ(Login(known, owner.name, owner.password).status, 200) << second;
            Connection elsewhere(server->Port(), ScriptedPlayer::NewAddress());
            EXPECT_THAT(Login(elsewhere, owner.name, owner.password), IsRefused(TooManyTries)) << second;
        }
        server->Advance(30s);
        guess();
    }
    // A new device is known once it has got in.
    Connection phone(server->Port(), ScriptedPlayer::NewAddress());
    // Gives the account the one try that the phone needs while it is still unknown.
    server->Advance(20s);
    EXPECT_EQ(Login(phone, owner.name, owner.password).status, 200);
    // Shuts the account to new addresses again, so that the phone's next sign-in rests on its
    // being known.
    for (int miss = 0; miss < 20; ++miss) guess();
    EXPECT_EQ(Login(phone, owner.name, owner.password).status, 200);
    // Nor do their guesses keep the owner from giving the account a new password at home.
    ScriptedPlayer home(server->Port(), owner.name, owner.password, owner.address);
    EXPECT_EQ(
        home.Post("/api/me/bind", {{"email", "owner@example.com"}, {"password", "new-word"}, {"password2", "new-word"}})
            .status,
        200);
}

TEST_F(LimitsTest, AnOwnerWhoOnlyRegisteredAtHomeSignsInThereWhileOtherAddressesGuess) {
    // Registering is all that is done from this address before the guessing starts, so that alone
    // has to make it known.
    Connection home(server->Port(), ScriptedPlayer::NewAddress());
    ASSERT_EQ(home.Send("POST", "/api/register", "",
                        EncodeForm({{"username", "Meihua"},
                                    {"phone", "13800138000"},
                                    {"password", "plum-blossom"},
                                    {"password2", "plum-blossom"}}))
                  .status,
              200);
    for (int address = 0; address < 2; ++address) {
        Connection guesser(server->Port(), ScriptedPlayer::NewAddress());
        // Two addresses with 20 tries each go past the account's 30, while the home address has
        // none against it.
        for (int miss = 0; miss < 20; ++miss) Login(guesser, "Meihua", "wrong");
    }
    Connection elsewhere(server->Port(), ScriptedPlayer::NewAddress());
    EXPECT_THAT(Login(elsewhere, "Meihua", "plum-blossom"), IsRefused(TooManyTries));
    EXPECT_EQ(Login(home, "Meihua", "plum-blossom").status, 200);
}

TEST(KnownDeviceTest, AnAddressIsKnownForAMonthAfterTheAccountsLastSignInThere) {
    Limits limits;
    const Account owner{.key = 1, .name = "owner"};
    const Time start{};
    // Misses from 40 addresses, more than the account allows.
    const auto shut = [&](Time now) {
        // Each address tries once, far below its own allowance, so a refusal comes from the
        // account: with a full allowance, 30 of the 40 tries pass and 10 are refused.
        int refused = 0;
        for (int address = 0; address < 40; ++address) {
            try {
                limits.TryPassword(fmt::format("127.1.0.{}", address), &owner, now);
            } catch (const Refusal&) {
                ++refused;
            }
        }
        return refused;
    };
    limits.SignedIn("phone", owner, start);
    // The time ends exactly at KnownFor, when the address is no longer known. The try one minute
    // earlier must not extend it: only SignedIn does.
    for (const auto& [after, known] :
         {std::pair<Millis, bool>{0min, true}, {Limits::KnownFor - 1min, true}, {Limits::KnownFor, false}}) {
        const Time now = start + after;
        limits.Forget(now);
        // Spends the account anew each time, as its allowance has come back in between. Without
        // this an unknown phone would get in as well, and the last case would prove nothing.
        EXPECT_GT(shut(now), 0) << after.count();
        if (known) {
            EXPECT_NO_THROW(limits.TryPassword("phone", &owner, now)) << after.count();
        } else {
            EXPECT_THROW(limits.TryPassword("phone", &owner, now), Refusal) << after.count();
        }
    }
}

TEST(KnownDeviceTest, AnAccountKeepsItsLatestAddressesAndTheTableItsLatestEntries) {
    KnownAddresses known({.knownFor = Limits::KnownFor, .perAccount = 2, .inAll = 3});
    const Time start{};
    known.Add(1, "home", start);
    known.Add(1, "phone", start + 1min);
    // Adding an address again renews its time instead of taking a second place, which leaves the
    // phone, at 1 min, older than home, at 2 min.
    known.Add(1, "home", start + 2min);
    // The account's third address takes the place of its oldest, the phone.
    known.Add(1, "work", start + 3min);
    known.Add(2, "cafe", start + 4min);
    // A fourth in all takes the place of the oldest anywhere, home.
    known.Add(3, "school", start + 5min);
    const Time now = start + 6min;
    EXPECT_EQ(known.Count(), 3);
    for (const auto& [account, client, isKnown] : {std::tuple{1, "home", false},
                                                   {1, "phone", false},
                                                   {1, "work", true},
                                                   {2, "cafe", true},
                                                   {3, "school", true}}) {
        EXPECT_EQ(known.IsKnown(account, client, now), isKnown) << account << " " << client;
    }
}

// An address earns one hash back in 6 s, so at one every 7 s the steady one never runs short.
// HashingOwed has to remember for longer than the allowance does, or ten hashes spread over 63 s
// would weigh no more than the newcomer's one.
TEST(HashingOwedTest, AnAddressThatKeepsAskingAtItsAllowancesPaceOwesMoreThanANewcomer) {
    Limits limits;
    const Account account{.key = 1, .name = "someone"};
    const Time start{};
    Time now = start;
    // One hash each time the allowance has come back, the pace of a flood that never meets the allowance.
    for (int hash = 0; hash < 10; ++hash, now += 7s) limits.TryNewPassword("steady", account, now);
    limits.TryNewPassword("newcomer", account, now);
    EXPECT_GT(limits.HashingOwed("steady", now), limits.HashingOwed("newcomer", now));
}

TEST(AllowanceTest, KeysBeyondTheBoundForgetThoseThatOweTheLeast) {
    Allowance<int> allowance({.burst = 10, .interval = 1s}, 4);
    const Time now{};
    // Ten seconds are the whole burst, 10 at one a second, so key 0 owes the most.
    allowance.Use(0, now, 10s);
    for (int key = 1; key <= 5; ++key) allowance.Use(key, now);
    EXPECT_LE(allowance.Count(), 4);
    // Had key 0 been forgotten, it would start again with a full burst and Has would say true.
    // Asking for the whole burst of key 5 shows in the same way that the newest key was kept.
    EXPECT_FALSE(allowance.Has(0, now));
    EXPECT_FALSE(allowance.Has(5, now, 10s));
}

TEST(AllowanceTest, AKeyThatComesBackWholeAtTheBoundStillMakesRoomForMany) {
    // Keys that come back one by one while new ones come would otherwise keep the table at its bound, and every new
    // key would look through all of them.
    Allowance<int> allowance({.burst = 10, .interval = 1s}, 8);
    const Time start{};
    for (int key = 0; key < 8; ++key) allowance.Use(key, start, (key + 1) * 1s);
    // Key 0 owed 1 s and is whole again; keys 1 to 7 still owe 1 to 7 s. Dropping key 0 alone
    // would just make room for key 8, but at most five keys may remain: the four that owe the most
    // and the new one.
    const Time now = start + 1s;
    allowance.Use(8, now);
    EXPECT_LE(allowance.Count(), 5);
    for (const int owesMost : {4, 5, 6, 7}) EXPECT_FALSE(allowance.Has(owesMost, now, 10s)) << owesMost;
}

TEST_F(LimitsTest, EveryHashCountsForTheAddressAndTheAccountWhateverComesOfIt) {
    const std::string address = ScriptedPlayer::NewAddress();
    Guests guests;
    for (int guest = 0; guest < 4; ++guest) guests.emplace_back(server->Port(), address);
    const auto bind = [](ScriptedPlayer& guest, std::string_view password) {
        return guest.Post("/api/me/bind",
                          {{"email", guest.name + "@example.com"}, {"password", password}, {"password2", password}});
    };
    Connection device(server->Port(), address);
    Connection elsewhere(server->Port(), ScriptedPlayer::NewAddress());
    // Binds a guest's account from another address. The token goes into a header because this
    // connection belongs to no player.
    const auto bindElsewhere = [&](const ScriptedPlayer& guest) {
        return elsewhere.Send(
            "POST", "/api/me/bind", fmt::format("X-Player-Token: {}\r\n", guest.token),
            EncodeForm(
                {{"email", guest.name + "@example.com"}, {"password", "secret-word"}, {"password2", "secret-word"}}));
    };

    // An account may have 30 hashed at once where it has not signed in; at home only the address counts.
    for (int time = 0; time < 30; ++time) EXPECT_EQ(bindElsewhere(guests[0]).status, 200);
    // The other address has used only 30 of its 120, so this refusal comes from the account.
    EXPECT_THAT(bindElsewhere(guests[0]), IsRefused(HashingSpent));
    // An address may have 120: four guests, binds, and sign-ins right or wrong.
    for (int time = 0; time < 30; ++time) EXPECT_EQ(bind(guests[0], "secret-word").status, 200);
    for (int time = 0; time < 30; ++time) EXPECT_EQ(bind(guests[1], "secret-word").status, 200);
    for (int time = 0; time < 28; ++time) EXPECT_EQ(Login(device, guests[2].name, guests[2].password).status, 200);
    // The address's tally is 4 guests, 60 binds, 28 sign-ins, these 19 misses and 9 more binds,
    // 120 in all. A miss beyond the 20 that an address has would be answered with TooManyTries
    // instead.
    for (int time = 0; time < 19; ++time) EXPECT_THAT(Login(device, guests[3].name, "wrong"), IsRefused(WrongLogin));
    for (int time = 0; time < 9; ++time) EXPECT_EQ(bind(guests[3], "secret-word").status, 200);

    EXPECT_THAT(bind(guests[3], "secret-word"), IsRefused(HashingSpent));
    EXPECT_THAT(Login(device, guests[2].name, guests[2].password), IsRefused(HashingSpent));
    EXPECT_THAT(device.Send("POST", "/api/guest", ""), IsRefused(HashingSpent));
    // What hashes nothing is not held up, nor is another address.
    EXPECT_THAT(bind(guests[3], "short"), IsRefused(PasswordShort));
    EXPECT_EQ(guests[3].Get("/api/me").status, 200);
    EXPECT_NO_THROW(ScriptedPlayer(server->Port(), guests[2].name, guests[2].password));

    // 6 s bring back one hash for the address; the bind takes it, and the sign-in after it finds
    // none.
    server->Advance(6s);
    EXPECT_EQ(bind(guests[3], "secret-word").status, 200);
    EXPECT_THAT(Login(device, guests[2].name, guests[2].password), IsRefused(HashingSpent));
}

TEST_F(LimitsTest, OneAddressMakesTwentyAccountsAtOnceThenOneInTenMinutes) {
    const std::string address = ScriptedPlayer::NewAddress();
    // The players are gone at once, so what counts is accounts made, not connections held open.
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
    // Guests and registrations draw on one allowance. The refused name stays free, and the same
    // registration succeeds ten minutes later, using up the one account that has come back.
    EXPECT_THAT(registration("Anna"), IsRefused(TooManyAccounts));
    EXPECT_NO_THROW(Guest());

    server->Advance(10min);
    EXPECT_EQ(registration("Anna").status, 200);
    EXPECT_THAT(more.Send("POST", "/api/guest", ""), IsRefused(TooManyAccounts));
}

TEST_F(LimitsTest, BehindAProxyOnlyTheAddressThatTheProxyAddedCounts) {
    const auto guest = [](int port, std::string_view lines) {
        return Connection(port).Send("POST", "/api/guest", lines);
    };
    // Writes one header line for each argument, in order, so that forged lines can stand before
    // the proxy's own.
    const auto forwardedFor = [](auto... lines) { return (fmt::format("X-Forwarded-For: {}\r\n", lines) + ...); };
    // Without behindProxy the header is ignored: 21 claimed addresses share the allowance of the
    // real one, and the last is refused.
    for (int player = 0; player < 21; ++player) {
        const ServerReply ignored = guest(server->Port(), forwardedFor(fmt::format("192.0.2.{}", player)));
        EXPECT_EQ(ignored.status, player < 20 ? 200 : TooManyAccounts.status);
    }

    // A proxy on IPv4 loopback reaches a dual-stack listener at an IPv4 address mapped into IPv6.
    for (const char* host : {"127.0.0.1", "::"}) {
        // A new folder for each round, so that no accounts of the round before are counted.
        const TemporaryFolder otherFolder;
        const LocalServer proxied({.dataFolder = otherFolder.Path(),
                                   .host = host,
                                   .behindProxy = true,
                                   .manualClock = true,
                                   .quickStorage = true});
        const int port = proxied.Port();
        const std::string victim = "198.51.100.9";
        // The proxy extends the player's line, or adds a line of its own after the lines that the player forged.
        for (int player = 0; player < 21; ++player) {
            // Each of these addresses makes two accounts. The victim is named 63 times in earlier
            // places, which would take it far past 20 if those counted, yet it can still make a
            // guest at the end of the round.
            const std::string address = fmt::format("192.0.2.{}", player);
            EXPECT_EQ(guest(port, forwardedFor(victim + ",\t" + address)).status, 200) << host;
            EXPECT_EQ(guest(port, forwardedFor(victim, "203.0.113.1, " + victim, address)).status, 200) << host;
        }
        // A proxy may write a port, and brackets around IPv6. The /64 networks of one /56 are one client.
        for (int player = 0; player < 21; ++player) {
            EXPECT_EQ(guest(port, forwardedFor(fmt::format("203.0.113.{}:5555", player))).status, 200) << host;
            // The trailing comma leaves an empty last entry, which has to be passed over to reach
            // the address.
            EXPECT_EQ(guest(port, forwardedFor(fmt::format("[2001:db8:{}::9]:443,", player))).status, 200) << host;
            // The fourth group runs from ab00 to ab14. Those networks differ only in the last 8 of
            // their 64 bits, so they share the first 56 and the 21st account is refused.
            const ServerReply sameLine = guest(port, forwardedFor(fmt::format("2001:db8:0:ab{:02x}::1", player)));
            EXPECT_EQ(sameLine.status, player < 20 ? 200 : TooManyAccounts.status) << host;
        }
        // This address already has two accounts from the first loop, so 18 more make 20. The next
        // request names it last on the last line and is refused, whatever stands before it.
        for (int again = 0; again < 18; ++again) EXPECT_EQ(guest(port, forwardedFor("192.0.2.1")).status, 200);
        EXPECT_THAT(guest(port, forwardedFor(victim, "2001:db8::1, 192.0.2.1")), IsRefused(TooManyAccounts)) << host;
        EXPECT_EQ(guest(port, forwardedFor(victim)).status, 200) << host;
    }
}

// Everything that eight friends at one table do from behind one router, with the connections that their devices hold
// open: each its keep-alive requests and downloads, and its presence, lobby, match and voice channels.
TEST_F(LimitsTest, ATableOfFriendsBehindOneRouterNeverMeetsALimit) {
    // The clock stands still throughout, so no allowance comes back. Each friend holds four
    // channels and six downloads, 80 connections in all besides the friends' own, below the 256
    // that one address may keep.
    constexpr int Friends = 8, DownloadsOfADevice = 6;
    const std::string router = ScriptedPlayer::NewAddress();
    Guests friends;
    for (int i = 0; i < Friends; ++i) friends.emplace_back(server->Port(), router);
    const int room = friends[0].Host(Texts::Classic, 0, 10, "1357");
    // Each mistypes the code once, and one of them twice.
    EXPECT_THAT(Enter(friends[1], room, "1537"), IsRefused(WrongRoomCode));
    for (int i = 1; i < Friends; ++i) {
        // Seven friends miss once here, which with the earlier miss of friends[1] makes eight
        // against one address and one room.
        EXPECT_THAT(Enter(friends[i], room, "1375"), IsRefused(WrongRoomCode));
        if (i < SeatCount) {
            EXPECT_NO_THROW(friends[i].Join(room, i, "1357"));
        } else {
            // Friends beyond the seats enter as onlookers. Enter does not go through Join, so
            // their room is noted by hand.
            EXPECT_EQ(Enter(friends[i], room, "1357").status, 200);
            friends[i].room = room;
        }
    }
    for (int seat = 0; seat < SeatCount; ++seat) friends[seat].Ready();

    // Keeps the connections open until the test ends, so that they all count at the same time.
    std::deque<Connection> held;
    for (ScriptedPlayer& player : friends) {
        player.Room();
        for (const std::string& channel :
             {"/ws/presence?"s, fmt::format("/ws/lobby?kind={}&", UrlEscape(Texts::Classic)),
              fmt::format("/ws/match?match={}&", player.match), fmt::format("/ws/voice?match={}&", player.match)}) {
            EXPECT_EQ(held.emplace_back(server->Port(), router).Upgrade(channel + "token=" + player.token).status, 101)
                << channel;
        }
        for (int download = 0; download < DownloadsOfADevice; ++download)
            EXPECT_EQ(held.emplace_back(server->Port(), router).Send("GET", "/api/sfx?t=1", "").status, 200);
    }
    Throw(friends[0], 6);
    for (int seat = 1; seat < SeatCount; ++seat) EXPECT_EQ(PlaceBet(friends[seat], "猜点", 3, 5).status, 200);

    // Hashes from the router: 8 guests, then a bind, a mistyped sign-in and ten right ones for
    // each friend, 96, and the last sign-in make 105 of 120. The 8 mistakes stay below the 20
    // misses that an address has.
    for (int i = 0; i < Friends; ++i) {
        ScriptedPlayer& player = friends[i];
        const std::string email = fmt::format("friend{}@example.com", i);
        EXPECT_EQ(player.Post("/api/me/bind", {{"email", email}, {"password", "our-table"}, {"password2", "our-table"}})
                      .status,
                  200);
        Connection device(server->Port(), router);
        EXPECT_THAT(Login(device, email, "our-tabel"), IsRefused(WrongLogin));
        for (int start = 0; start < 10; ++start) EXPECT_EQ(Login(device, email, "our-table").status, 200);
    }
    EXPECT_NO_THROW(ScriptedPlayer(server->Port(), "friend0@example.com", "our-table", router));
}

// With a hash that takes its real time, so that their requests wait in the queue together.
TEST(HashingQueueTest, ATableOfFriendsBehindOneRouterStartsAllAtOnce) {
    const TemporaryFolder folder;
    const LocalServer server({.dataFolder = folder.Path(), .manualClock = true});
    const std::string router = ScriptedPlayer::NewAddress();
    // Has its full size from the start, because each thread writes through a reference to its own
    // element.
    std::vector<int> statuses(8);
    {
        // Leaving the block joins the threads, so every status is written before the check reads
        // them.
        std::vector<std::jthread> friends;
        for (int& status : statuses) {
            friends.emplace_back(
                [&] { status = Connection(server.Port(), router).Send("POST", "/api/guest", "").status; });
        }
    }
    EXPECT_THAT(statuses, testing::Each(200));
}

TEST_F(LimitsTest, VoiceGoesOutNoFasterThanAPersonCanSpeak) {
    Guests players = Start(Texts::Classic, 2);
    const auto listen = [&](ScriptedPlayer& player) {
        return player.Listen(fmt::format("/ws/voice?match={}&", player.match));
    };
    // 16-bit mono at 16 kHz, after the 44 bytes of its header.
    const auto take = [](Millis length) {
        // A millisecond is 16 samples of 2 bytes, so 32 bytes: a take of 8 s has 256,000 bytes
        // after the header. Of the header, 12 bytes are the text and 32 are filler.
        return SocketMessage{"RIFF....WAVE" + std::string(32 + length.count() * 32, 'a'), true};
    };
    const auto lastNote = [&] { return players[0].Room()["voices"].Items().back()["seq"].Int(); };
    ScriptedChannel speaker = listen(players[1]), hearer = listen(players[0]);

    // An 8 s take followed by 8 s on the clock earns back what it cost, so all four go out.
    // Awaiting the hearer keeps the clock from moving before the take has been passed on.
    for (int held = 0; held < 4; ++held) {
        speaker.Send(take(8s));
        hearer.Await("RIFF");
        server->Advance(8s);
    }
    EXPECT_EQ(lastNote(), 4);

    // 200 takes while the clock stands still. Each half second costs a whole one of the 12 s
    // available at once, so 12 go out and the last note is 16.
    for (int flood = 0; flood < 200; ++flood) speaker.Send(take(500ms));
    // Too long, so that the server closes the channel once it has read the flood.
    speaker.Send({std::string(MaxVoiceTake + 1, 'x'), true});
    EXPECT_TRUE(speaker.AwaitClose());
    EXPECT_EQ(lastNote(), 4 + 12);
}

TEST(VoiceLimitTest, AFloodIsLoggedOnceHoweverLongItLasts) {
    std::atomic<int> warnings = 0;
    // The listener writes to a local variable, so it has to be taken off again before the test
    // returns.
    Log::Listen([&](Log::Level level, std::string_view line) {
        warnings += level == Log::Level::Warning && line.find("voice") != std::string_view::npos;
    });
    Limits limits;
    const Account speaker{.key = 7, .name = "Mei"};
    Time now{};
    int passed = 0;
    // Sends five takes every second and runs Forget after them, which must not drop the record
    // that this flood has been logged already.
    const auto flood = [&](std::chrono::seconds length) {
        for (const Time end = now + length; now < end; now += 1s) {
            for (int take = 0; take < 5; ++take) passed += limits.PassVoice(speaker, 500ms, now);
            limits.Forget(now);
        }
    };
    flood(30s);
    // The 12 s at once, and then one take for each second that comes back.
    EXPECT_EQ(passed, 12 + 29);
    EXPECT_EQ(warnings, 1);

    // Twenty quiet seconds end the flood. The next one sends 25 takes, more than the 12 available
    // at once and the 4 that come back, so some are refused and a second warning is due.
    now += 20s;
    limits.Forget(now);
    flood(5s);
    EXPECT_EQ(warnings, 2);
    Log::Listen(nullptr);
}

/// Jobs that hold their thread until their gate opens, and write down who ran and who was dropped.
class WorkersTest : public testing::Test {
protected:
    // The gate is taken by reference and read later on a worker's thread, so it has to outlive the
    // job. `run` notes its client before it blocks, and the wait releases the mutex so that other
    // jobs can do the same. `drop` locks that mutex too, so Post must not be called while holding
    // it.
    Workers::Job Job(std::string client, const bool& gate, std::int64_t owed = 0) {
        return {.run =
                    [this, client, &gate] {
                        std::unique_lock lock(mutex);
                        started.push_back(client);
                        changed.notify_all();
                        changed.wait(lock, [&] { return gate; });
                    },
                .drop =
                    [this, client] {
                        const std::scoped_lock lock(mutex);
                        dropped.push_back(client);
                    },
                .owed = owed};
    }
    // Counts jobs that have started, whether or not they have ended, since entries are never
    // removed.
    void Await(std::size_t count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started.size() >= count; });
    }
    // The gate changes under the mutex; otherwise a job could look at it, miss the notice and then
    // sleep on.
    void Open(bool& gate) {
        const std::scoped_lock lock(mutex);
        gate = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> started, dropped;
    // Members and not locals, so that they outlive the Workers that a test creates in its body.
    bool firstOpen = false, lastOpen = false;
};

TEST_F(WorkersTest, AClientWaitsForItsOwnJobsWhileOthersAreServedInTurn) {
    Workers workers({.threads = 2, .clientShare = 4, .maxWaiting = 512});
    // One thread stays busy until the end, so that the other takes the jobs one by one, in the order it is given.
    EXPECT_TRUE(workers.Post("sleeper", Job("sleeper", lastOpen)));
    EXPECT_TRUE(workers.Post("flood", Job("flood", firstOpen)));
    Await(2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(workers.Post("flood", Job("flood", firstOpen)));
    // The share of 4 covers waiting jobs only: flood has one running besides the four in line.
    EXPECT_FALSE(workers.HasRoom("flood"));
    EXPECT_FALSE(workers.Post("flood", Job("flood", firstOpen)));
    EXPECT_TRUE(workers.HasRoom("friend"));
    EXPECT_TRUE(workers.Post("friend", Job("friend", firstOpen)));
    Open(firstOpen);
    Await(7);
    // The first two entries started before the gate opened. After them the clients take turns
    // while both have jobs waiting, so friend comes second although it was posted after all of
    // flood's.
    EXPECT_THAT(std::span(started).subspan(2), testing::ElementsAre("flood", "friend", "flood", "flood", "flood"));
    // A Post that returns false does not call `drop`, which is for jobs that the queue had already
    // taken.
    EXPECT_THAT(dropped, testing::IsEmpty());
    Open(lastOpen);
}

TEST_F(WorkersTest, AFullQueueTakesANewcomerInPlaceOfTheNewestJobOfTheLongestLine) {
    Workers workers({.threads = 1, .clientShare = 3, .maxWaiting = 5});
    EXPECT_TRUE(workers.Post("sleeper", Job("sleeper", firstOpen)));
    Await(1);
    // Fills the five places: two for a and three for b, which is the whole of b's share.
    for (const char* client : {"a", "b", "b", "b", "a"}) EXPECT_TRUE(workers.Post(client, Job(client, firstOpen)));

    // Each newcomer pushes out one of the longest line's, so the queue stays at five.
    EXPECT_TRUE(workers.Post("new", Job("new", firstOpen)));
    EXPECT_THAT(dropped, testing::ElementsAre("b"));
    // With b's newest gone, a and b have two jobs each. The newest among those is a's second,
    // posted after all of b's, so that one goes.
    EXPECT_TRUE(workers.Post("other", Job("other", firstOpen)));
    // A client with a job waiting gets no more places in a full queue, whoever has the most.
    EXPECT_FALSE(workers.HasRoom("new"));
    EXPECT_FALSE(workers.Post("a", Job("a", firstOpen)));
    EXPECT_THAT(dropped, testing::ElementsAre("b", "a"));

    Open(firstOpen);
    Await(6);
    // The clients go round in turn with one job each, and b's second comes only when nobody else
    // has any left.
    EXPECT_THAT(std::span(started).subspan(1), testing::ElementsAre("a", "b", "new", "other", "b"));
}

// Each address keeps one job waiting, as many addresses do when each sends one request at a time.
TEST_F(WorkersTest, AFullQueueOfOneJobEachDropsFromWhoeverHadTheMostWhateverTheyAreCalled) {
    Workers workers({.threads = 1, .clientShare = 3, .maxWaiting = 4});
    EXPECT_TRUE(workers.Post("sleeper", Job("sleeper", firstOpen)));
    Await(1);
    for (int flood = 1; flood <= 4; ++flood) {
        const std::string client = fmt::format("2001:db8:{}::", flood);
        // The flood addresses owe 101 to 104, so among lines of one job each the debt decides who
        // is dropped.
        EXPECT_TRUE(workers.Post(client, Job(client, firstOpen, 100 + flood)));
    }
    // Newcomers on both sides of the flood in the order of names, and the flood taking its place again between them.
    EXPECT_TRUE(workers.Post("1.2.3.4", Job("1.2.3.4", firstOpen, 1)));
    // With no job waiting, it counts as a newcomer although it owes more than anyone in line. The
    // third flood address, at 103, makes room, and at 110 this one is itself the next to go.
    EXPECT_TRUE(workers.Post("2001:db8:4::", Job("2001:db8:4::", firstOpen, 110)));
    EXPECT_TRUE(workers.Post("fe80::1", Job("fe80::1", firstOpen, 1)));
    EXPECT_THAT(dropped, testing::ElementsAre("2001:db8:4::", "2001:db8:3::", "2001:db8:4::"));

    Open(firstOpen);
    Await(5);
    EXPECT_THAT(std::span(started).subspan(1),
                testing::ElementsAre("2001:db8:1::", "2001:db8:2::", "1.2.3.4", "fe80::1"));
}

TEST_F(WorkersTest, OfLinesAsLongWhoOweAsMuchTheNewestJobIsDropped) {
    Workers workers({.threads = 1, .clientShare = 3, .maxWaiting = 3});
    EXPECT_TRUE(workers.Post("sleeper", Job("sleeper", firstOpen)));
    Await(1);
    // With one job each and no debts, only the order of posting is left: b, the last of the three
    // waiting, makes way for d, though by name it comes between a and c.
    for (const char* client : {"c", "a", "b", "d"}) EXPECT_TRUE(workers.Post(client, Job(client, firstOpen)));
    EXPECT_THAT(dropped, testing::ElementsAre("b"));
    // Lets the jobs end; otherwise the worker's thread would still be waiting at the gate when
    // `workers` is destroyed.
    Open(firstOpen);
}

}  // namespace
}  // namespace ludo::server
