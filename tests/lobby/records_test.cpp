/*
 * Checks the lobby's plain logic without a server or a screen: reading replies, choosing what a
 * seat offers, parsing a launch address and writing the result and league texts. Most tests turn a
 * small JSON text into a RoomDetail and compare what is derived from it. Fields with a number at
 * the end belong to the seat of that number, counted from 0.
 */
#include <gmock/gmock.h>

#include "lobby/launch_link.h"
#include "lobby/league_records.h"
#include "lobby/lobby_api.h"
#include "lobby/result_texts.h"
#include "lobby/seat_card.h"

namespace ludo {
namespace {

using testing::ElementsAre;

RoomDetail Room(std::string_view json) {
    return ParseJson<RoomDetail>(json).value();
}

TEST(LobbyReply, TellsARefusalFromARoomWhoseNamesHoldItsWords) {
    // Being accepted and holding a room are separate results. A pull with id 7 gives a room
    // without being accepted, even when ok is true, while an ok reply with id -5 is accepted
    // without a room. Plain text refuses, but the same words inside a name do not.
    const struct {
        bool ok;
        const char* body;
        bool accepted, hasRoom;
    } cases[] = {
        {true, R"({"id":7,"name":"入场吧","seat0":"已在"})", true, true},
        {true, R"({"ok":true})", true, false},
        {true, "积分不够", false, false},
        {true, R"({"error":"已拒绝"})", false, false},
        {false, R"({"id":7})", false, false},
        {false, "", false, false},
        {false, R"({"id":7,"pull":true})", false, true},
        {true, R"({"id":7,"pull":true})", false, true},
        {false, R"({"id":-5,"pull":true})", false, false},
        {true, R"({"id":-5,"kind":"飞行棋"})", true, false},
        {true, R"({"id":"seven"})", true, false},
    };
    for (const auto& each : cases) {
        const RoomReply reply = LobbyApi::Finish({.ok = each.ok, .body = each.body});
        EXPECT_EQ(reply.accepted, each.accepted) << each.body;
        EXPECT_EQ(reply.room.has_value(), each.hasRoom) << each.body;
    }

    EXPECT_TRUE(LobbyApi::FinishList({.ok = true, .body = R"({"rooms":[{"id":1,"name":"入场"}]})"}));
    EXPECT_FALSE(LobbyApi::FinishList({.ok = true, .body = R"({"error":"已拒绝"})"}));
}

TEST(RoomDetail, ReadsTheSeatsAndTellsAnAbsentPackFromAnEmptyOne) {
    // Flags are split at commas and matched to seats by position. In "0,1,0,11" the last entry is
    // not exactly 1, so seat 3 is no bot; in ",,1" the empty entries still count as places, so
    // seat 2 is away.
    const RoomDetail room = Room(R"({"step":9,"step1":40,"hit1":2,"hitBy1":3,"seat1":"ann","seat2":"ann",
                                     "ready":"0,1","bot":"0,1,0,11","away":",,1"})");
    EXPECT_EQ(room.step, 9);
    EXPECT_EQ(std::tie(room.seats[1].step, room.seats[1].hit, room.seats[1].hitBy), std::tuple(40, 2, 3));
    EXPECT_TRUE(room.seats[1].ready && room.seats[2].away);
    EXPECT_FALSE(room.seats[2].ready || room.seats[3].bot);
    // Both seats 1 and 2 hold this name, and the later one is found.
    EXPECT_EQ(room.SeatOf("ann"), 2);
    // Seats 0 and 3 have no name, yet an empty name must not match them.
    EXPECT_FALSE(room.SeatOf(""));
    EXPECT_FALSE(room.pack);
    EXPECT_TRUE(Room(R"({"pack":[]})").pack);

    // Turn and seconds do not make a snapshot differ, whereas a seat going away does.
    EXPECT_EQ(RoomSnap(Room(R"({"turn":1,"seconds":3})")), RoomSnap({}));
    EXPECT_NE(RoomSnap(Room(R"({"away":"0,0,0,1"})")), RoomSnap({}));
}

TEST(SeatCard, OffersWhatTheViewerMayDo) {
    using enum SeatOffer;
    const auto offers = [](const RoomDetail& room, std::string_view viewer) {
        std::vector<SeatOffer> all;
        for (int seat = 0; seat < SeatCount; ++seat) all.push_back(OfferFor(room, seat, viewer));
        return all;
    };
    RoomDetail room = Room(R"({"owner":"ann","seat0":"ann","seat1":"bob","seat2":"cy","ready":"0,0,1"})");
    // Ann owns the room and is not ready, so she may get ready or remove bob, who is not ready
    // either. Cy is ready and stays. The free seat is offered to someone without a seat, not to
    // her.
    EXPECT_THAT(offers(room, "ann"), ElementsAre(Ready, Kick, None, None));
    EXPECT_THAT(offers(room, "cy"), ElementsAre(None, None, None, None));
    EXPECT_THAT(offers(room, "new"), ElementsAre(None, None, None, Sit));

    room.seats[1].bot = room.seats[2].away = true;
    // Bob is now a bot and can't be removed; cy is away and can be, although ready.
    EXPECT_THAT(offers(room, "ann"), ElementsAre(Ready, None, Kick, None));
    room.status = "进行中";
    EXPECT_THAT(offers(room, "ann"), ElementsAre(None, None, None, None));
}

TEST(LaunchLink, NamesARoomOrTheLeague) {
    // Digits are read up to the first other character, so 12ab gives 12. Above 100000000,
    // overflowing or negative numbers give 0. A valid room goes before the league, the alias keeps
    // its percent signs, and it is ignored unless the league is asked for.
    const struct {
        const char* address;
        int room;
        bool league;
        const char* alias;
    } cases[] = {
        {"https://a/?room=12ab", 12, false, ""},
        {"?room=100000000&league=1", 100000000, false, ""},
        {"?room=100000001", 0, false, ""},
        {"?room=99999999999999999999", 0, false, ""},
        {"?room=-4&league=1#cup=a%20b", 0, true, "a%20b"},
        {"#cup=a", 0, false, ""},
    };
    for (const auto& each : cases) {
        const LaunchLink link = LaunchLink::Parse(each.address);
        EXPECT_EQ(std::tie(link.room, link.league, link.cupAlias), std::tie(each.room, each.league, each.alias))
            << each.address;
    }
}

TEST(ResultTexts, TellAStakedMatchAndAPracticeOne) {
    using namespace ResultTexts;
    RoomDetail room = Room(R"({"stake":5,"matchStake":20,"rake":5,"net0":-20,"net1":30,"place0":2,"place1":1,"place3":2,
                               "guessIn0":30,"guessKept0":120,"got0":"护航","home1":4,"step1":90,"used1":"再跳"})");
    EXPECT_EQ(EndTableLine(room, 0), "入场 20    你净 -20    抽水 5");
    // The net is what was kept minus what was spent: 120 - 30 = +90.
    EXPECT_EQ(EndMineLine(room.seats[0]),
              "报点    用了 30，留下加分 120，换技能退回 0，净 +90\n技能    摸到 护航\n用掉 无，还拿着 无");
    EXPECT_EQ(EndRankLine(room, 1), "蓝    第1名    净 +30\n进终点 4    打回 0    被打回 0    走了 90 步\n用掉 再跳");
    // Seats 0 and 3 share place 2 and keep their seat order; seat 2 has no place and goes last.
    EXPECT_THAT(SeatsByPlace(room), ElementsAre(1, 0, 3, 2));

    room.stake = room.matchStake = 0;
    EXPECT_EQ(EndTableLine(room, 0), "练习局    桌上不扣积分");
    EXPECT_EQ(EndRankLine(room, 2), "红    第0名");
}

TEST(League, ShowsPointsAndLimitsTheWeek) {
    // Six units make a point: 5 / 6 is cut to 0.83, and 3 / 6 shows as 0.5 without a zero at the
    // end.
    for (const auto& [units, text] : {std::pair{60, "10"}, {5, "0.83"}, {3, "0.5"}, {0, "0"}, {600, "100"}}) {
        EXPECT_EQ(CupPoints(units), text);
    }
    const auto info =
        CupInfo::From({.ok = true, .body = R"({"Phase":"open","Joined":true,"ludo":{"Used":7},"india":{"Used":8}})"});
    ASSERT_TRUE(info);
    // Seven matches used leave one more in the week; eight do not.
    EXPECT_TRUE(info->CanQueue(info->ludo));
    EXPECT_FALSE(info->CanQueue(info->india));
    EXPECT_FALSE(CupInfo::From({.ok = true, .body = R"({"Week":"1"})"}));
}

}  // namespace
}  // namespace ludo
