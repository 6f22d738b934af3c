/*
 * Reads JSON texts into nested records and checks which members change, which keep their
 * initialisers, and when the whole text is turned down. A record names its fields either in a free
 * ReadJson function or in a member of that name; both styles are used here and nest in each other.
 * A text that doesn't fit gives no record at all, never a half-filled one, and its warning must
 * not quote the content.
 */
#include "engine/net/json.h"

#include <gmock/gmock.h>

#include "support/log_watch.h"

namespace ludo {
namespace {

using testing::ElementsAre;

enum class Zone { Hangar, Track };

struct Plane {
    Zone zone = Zone::Hangar;
    int hp = 10;
};

void ReadJson(JsonReader& json, Plane& plane) {
    // This key differs from the member's name, so it is spelled out. JSON_FIELDS takes the key
    // from the member itself, here "hp".
    json.Field("Zone", plane.zone);
    JSON_FIELDS(json, plane.hp);
}

struct Room {
    int turn = -1;
    std::int64_t clock = 0;
    float odds = 0;
    bool locked = false;
    std::string name = "none";
    std::array<std::string, 3> seats;
    std::vector<std::optional<Plane>> planes;
    std::optional<std::vector<int>> pack;
    Plane last;

    void ReadJson(JsonReader& json) {
        JSON_FIELDS(json, turn, clock, odds, locked, name, planes, pack, last);
        // Reads the keys seat0, seat1 and seat2 into the slots of those numbers; a key that is
        // absent leaves its slot as it was.
        json.Numbered("seat", seats);
    }
};

TEST(Json, FillsNestedRecords) {
    // The clock is 2^53 + 1, which a double cannot hold, so it must be read as an integer. The
    // turn of 2.0 counts as whole, and the unknown key "other" is skipped.
    const auto room = ParseJson<Room>(R"({"turn":2.0, "clock":9007199254740993, "odds":3, "locked":true, "other":[{}],
        "name":"\u7ea2\ud83d\ude00", "seat2":"c", "seat0":"a", "planes":[{"Zone":1},null,{"hp":4}], "last":{"hp":7}})");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->turn, 2);
    EXPECT_EQ(room->clock, 9007199254740993);
    EXPECT_EQ(room->odds, 3);
    EXPECT_TRUE(room->locked);
    EXPECT_EQ(room->name, "红😀");
    EXPECT_THAT(room->seats, ElementsAre("a", "", "c"));
    ASSERT_EQ(room->planes.size(), 3);
    EXPECT_EQ(room->planes[0]->zone, Zone::Track);
    EXPECT_EQ(room->planes[0]->hp, 10);
    EXPECT_FALSE(room->planes[1]);
    EXPECT_EQ(room->planes[2]->hp, 4);
    EXPECT_EQ(room->last.hp, 7);
}

TEST(Json, AbsentAndNullKeepTheInitialiser) {
    // Keys match by case: "Turn" is an unknown key and leaves turn at -1.
    const auto room = ParseJson<Room>(R"({"name":null, "pack":null, "Turn":5})");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->turn, -1);
    EXPECT_EQ(room->name, "none");
    EXPECT_FALSE(room->pack);
    // An empty list is a value, unlike null: the optional is filled with a vector of no elements.
    EXPECT_THAT(ParseJson<Room>(R"({"pack":[]})")->pack, testing::Optional(testing::IsEmpty()));
}

TEST(Json, BadTextGivesNoRecordAndAWarningThatDoesNotQuoteIt) {
    // The nesting sits under an unknown key, so depth must be bounded even in values that are
    // skipped.
    const std::string deep = R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::string huge = R"({"name":")" + std::string(5 << 20, 'a') + R"("})";
    const std::string texts[] = {R"({"name":"secret)",
                                 R"({"turn":"secret"})",
                                 R"({"turn":2147483648})",
                                 R"({"turn":1.5})",
                                 R"({"odds":1e999})",
                                 R"({"clock":18446744073709551615})",
                                 R"({"locked":1})",
                                 R"({"planes":{}})",
                                 R"({"planes":[{"hp":[]}]})",
                                 "{\"name\":\"\xFF\"}",
                                 "[]",
                                 "{} secret",
                                 deep,
                                 huge};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        // A new watch for each text, so that a warning for an earlier one cannot satisfy the
        // check.
        const LogWatch log;
        EXPECT_FALSE(ParseJson<Room>(text));
        EXPECT_TRUE(log.Warned("JSON"));
        EXPECT_FALSE(log.Warned("secret"));
    }
    EXPECT_FALSE(ParseJson<Room>(""));
    EXPECT_FALSE(ParseJson<Room>("null"));
}

}  // namespace
}  // namespace ludo
