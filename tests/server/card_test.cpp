/*
 * Checks what skill cards do to a move on both boards, and how cards are bound to planes and won
 * from chests. Most tests are rows of a table: a row describes a board, the cards bound on it and
 * one throw, and a shared check plays that throw and compares the planes, the reply, the turn and
 * the remaining cards. The other tests drive a match step by step. An opening has to be set before
 * the match starts, since the match is built from it.
 */
#include "server/fixture.h"

namespace ludo::server {
namespace {

using enum Zone;
using Pieces = std::map<int, PlaneState>;
using Cards = std::vector<std::pair<int, std::string>>;

/// Yellow throws `dice` and picks its piece 0.
struct Case {
    const char* what;
    // A state lists zone, cell, steps travelled and health, and an empty one is a plane in its
    // hangar. Pieces are numbered four to a seat, so 0 to 3 are Yellow's and 4 to 7 Blue's.
    Pieces before;
    Cards cards;
    int dice;
    // The piece to fire at; -1 names no target.
    int shot = -1;
    /// The pieces that change.
    Pieces after;
    // Pieces sent back by a landing or a fatal shot on the classic board, including the mover
    // itself when a landing is countered. On the India board a plane lost to a shot is not listed.
    std::vector<int> captured;
    // Compared in order: by seat first, then in the order of each player's pack.
    Cards cardsLeft;
    /// Classic board.
    std::string used;
    /// India board.
    int extraMoves = 0;
    bool throwsAgain = false;
};

class CardTest : public ServerTest {
protected:
    void Check(std::string_view kind, const Case& test) {
        SCOPED_TRACE(test.what);
        Opening opening{.pieces = test.before, .turn = Seat::Yellow};
        for (const auto& [piece, name] : test.cards) opening.cards.push_back({SeatOf(piece), name, piece});
        server->SetOpening(opening);
        Guests players = Start(kind);
        // The expectation starts from the real board after the start, so a piece that moves
        // without being named in the case fails the check as well.
        std::vector<PlaneState> expected = PlanesOf(players[0].Room());
        for (const auto& [piece, state] : test.after) expected[piece] = state;

        Throw(players[0], test.dice);
        const JsonView reply = players[0].Pick(0, test.shot).Json();
        const JsonView room = players[0].Room();
        EXPECT_EQ(PlanesOf(room), expected);
        EXPECT_EQ(reply["captured"].As<std::vector<int>>(), test.captured);
        EXPECT_EQ(reply["extra"].Size(), test.extraMoves);
        EXPECT_EQ(reply["roll"].Size() > 0, test.throwsAgain);
        EXPECT_EQ(room["turn"].Int(), test.throwsAgain ? Seat::Yellow : Seat::Blue);
        if (kind == Texts::Classic) EXPECT_EQ(room["lastMove"]["used"].Text(), test.used);

        // The packs are collected from each player's own view, because a room does not show a
        // player the cards of the others.
        Cards left;
        for (ScriptedPlayer& player : players) {
            for (const SkillCard& card : player.Room()["pack"].As<std::vector<SkillCard>>())
                left.emplace_back(card.plane, card.name);
        }
        EXPECT_EQ(left, test.cardsLeft);
    }
};

TEST_F(CardTest, EachCardActsOnTheClassicBoard) {
    // A throw of 2 lands piece 0 on piece 4. A throw of 3 carries it one cell past, from where it
    // can shoot, and with 2 health left piece 4 does not survive a shot.
    const Pieces meeting = {{0, {Track, 16, 1, 10}}, {4, {Track, 18, 42, 2}}};
    const Pieces landed = {{0, {Track, 18, 3, 10}}};
    // Jumps and chases each add 4 steps. In the second jump, step 1 goes to 2, then 6, then 10.
    // With the crossing, 13 goes to 14, jumps to 18, crosses to 30, and the two cards add 4 each
    // to reach 38; cells wrap after 51, so that is cell 1. A jump that ends on step 50, the last
    // of the track, leaves the second jump unused. A chase from step 49 goes three steps past 50,
    // to runway cell 2, while the step count stays at 50.
    const Case cases[] = {
        {"a victim loses its cards", meeting, {{4, "再跳"}}, 2, -1, {{0, {Track, 18, 3, 10}}, {4, {}}}, {4}},
        {"a shield comes before a counter",
         meeting,
         {{4, "反打"}, {4, "防打回"}},
         2,
         -1,
         landed,
         {},
         {{4, "反打"}},
         "防打回"},
        {"an escort is not used up", meeting, {{4, "护航"}}, 2, -1, landed, {}, {{4, "护航"}}, "护航"},
        {"an escort ends at its owner's throw", meeting, {{0, "护航"}}, 3, -1, {{0, {Track, 19, 4, 10}}}},
        {"a counter", meeting, {{0, "追打"}, {4, "反打"}}, 2, -1, {{0, {}}}, {0}, {}, "反打"},
        {"a shield stops a fatal shot", meeting, {{4, "防打回"}}, 3, 4, {{0, {Track, 19, 4, 10}}}, {}, {}, "防打回"},
        {"a chase follows a fatal shot",
         meeting,
         {{0, "追打"}},
         3,
         4,
         {{0, {Track, 23, 8, 10}}, {4, {}}},
         {4},
         {},
         "追打"},
        {"a chase captures too",
         {{0, {Track, 16, 1, 10}}, {4, {Track, 18, 42, 2}}, {8, {Track, 22, 20, 10}}},
         {{0, "追打"}},
         2,
         -1,
         {{0, {Track, 22, 7, 10}}, {4, {}}, {8, {}}},
         {4, 8},
         {},
         "追打"},
        {"a chase turns into the runway",
         {{0, {Track, 10, 47, 10}}, {4, {Track, 12, 36, 10}}},
         {{0, "追打"}},
         2,
         -1,
         {{0, {Runway, 2, 50, 10}}, {4, {}}},
         {4},
         {},
         "追打"},
        {"a second jump",
         {{0, {Track, 16, 1, 10}}},
         {{0, "再跳"}, {0, "借风"}},
         1,
         -1,
         {{0, {Track, 25, 10, 10}}},
         {},
         {{0, "借风"}},
         "再跳"},
        {"no second jump past the gate",
         {{0, {Track, 8, 45, 10}}},
         {{0, "再跳"}},
         1,
         -1,
         {{0, {Track, 13, 50, 10}}},
         {},
         {{0, "再跳"}}},
        {"jump, crossing and tailwind",
         {{0, {Track, 28, 13, 10}}},
         {{0, "借风"}, {0, "再跳"}},
         1,
         -1,
         {{0, {Track, 1, 38, 10}}},
         {},
         {},
         "再跳、借风"},
        {"a free leave", {}, {{0, "免六"}}, 3, -1, {{0, {Track, 15, 0, 10}}}, {}, {}, "免六"},
        {"a steady stop", {{0, {Runway, 3, 50, 10}}}, {{0, "稳进"}}, 5, -1, {{0, {Runway, 5, 50, 10}}}, {}, {}, "稳进"},
    };
    for (const Case& test : cases) Check(Texts::Classic, test);
}

TEST_F(CardTest, EachCardActsOnTheIndiaBoard) {
    // The cells differ from the classic ones because Yellow's track starts at cell 26 here instead
    // of 15.
    const Pieces meeting = {{0, {Track, 28, 2, 10}}, {4, {Track, 30, 30, 1}}};
    const Pieces landed = {{0, {Track, 30, 4, 10}}};
    // After a 2 both planes are ahead of piece 0 and within its range. With no target named the
    // shot goes to piece 8, which has 2 health; naming piece 4 takes it from 9 to 7.
    const Pieces twoTargets = {{0, {Track, 28, 2, 10}}, {4, {Track, 32, 32, 9}}, {8, {Track, 33, 46, 2}}};
    // The longest case goes from step 2 to 4 and captures, chases to 8 and jumps to 12: two extra
    // moves, and the capture earns another throw. The steady stop ends on runway cell 4 here,
    // where the classic board allows 5. In the heal, piece 0 enters the runway, yet piece 1 near
    // its starting cell still gains 3 health.
    const Case cases[] = {
        {"a shield", meeting, {{4, "防打回"}}, 2, -1, landed},
        {"an escort", meeting, {{4, "护航"}}, 2, -1, landed, {}, {{4, "护航"}}},
        {"a counter", meeting, {{0, "再跳"}, {4, "反打"}}, 2, -1, {{0, {}}}, {0}},
        {"a counter to a shot", meeting, {{4, "反打"}}, 1, -1, {{0, {}}}},
        {"chase, then jump; the tailwind stays",
         meeting,
         {{0, "再跳"}, {0, "借风"}, {0, "追打"}},
         2,
         -1,
         {{0, {Track, 38, 12, 10}}, {4, {}}},
         {4},
         {{0, "借风"}},
         "",
         2,
         true},
        {"a free leave", {}, {{0, "免六"}}, 3, -1, {{0, {Track, 26, 0, 10}}}},
        {"a steady stop", {{0, {Runway, 2, 50, 10}}}, {{0, "稳进"}}, 5, -1, {{0, {Runway, 4, 50, 10}}}},
        {"a gun kill is no capture", twoTargets, {}, 2, -1, {{0, {Track, 30, 4, 10}}, {8, {}}}},
        {"a chosen target", twoTargets, {}, 2, 4, {{0, {Track, 30, 4, 10}}, {4, {Track, 32, 32, 7}}}},
        {"a heal from where it stood",
         {{0, {Track, 23, 49, 10}}, {1, {Track, 27, 1, 4}}},
         {},
         3,
         -1,
         {{0, {Runway, 1, 50, 10}}, {1, {Track, 27, 1, 7}}}},
    };
    for (const Case& test : cases) Check(Texts::India, test);
}

TEST_F(CardTest, AThirdSixOnTheIndiaBoardRestoresTheTurnsStart) {
    server->SetOpening({.pieces = {{4, {Track, 32, 32, 10}}}, .turn = Seat::Yellow});
    Guests players = Start(Texts::India);
    const std::vector<PlaneState> start = PlanesOf(players[0].Room());
    for (int six = 0; six < 2; ++six) {
        Throw(players[0], 6);
        players[0].Pick(0).Json();
    }
    // The first six brings piece 0 out to cell 26 and the second carries it to 32, where it
    // captures piece 4. The third six therefore has a capture to undo as well as Yellow's own
    // moves.
    EXPECT_EQ(PlanesOf(players[0].Room())[4].zone, Hangar);
    Throw(players[0], 6);

    const JsonView room = players[0].Room();
    EXPECT_EQ(PlanesOf(room), start);
    // Two throws, two picks and the third throw make five steps; restoring the planes does not
    // turn this counter back.
    EXPECT_EQ(room["step"].Int(), 5);
    EXPECT_EQ(room["turn"].Int(), Seat::Blue);
}

TEST_F(CardTest, BindingIsChecked) {
    // Piece 5 carries three cards, which is as many as it can hold, and piece 7 is already home.
    // The first two cards are not bound to any piece.
    server->SetOpening({.pieces = {{7, {Home, 0, 50}}},
                        .cards = {{0, "护航"}, {1, "再跳"}, {1, "借风", 5}, {1, "借风", 5}, {1, "借风", 5}}});
    Guests players = Start(Texts::Classic);
    ScriptedPlayer& blue = players[1];
    // The request numbers planes from 0 to 3 within the player's own seat, while the reply uses
    // board-wide numbers, so Blue's plane 2 comes back as piece 6.
    const auto bind = [&](int card, int plane) {
        return blue.Post(blue.MatchPath("/pack"), {{"id", card}, {"plane", plane}});
    };
    const int own = blue.Room()["pack"][0]["id"].Int();

    // Another player's card gets the same answer as one that no longer exists.
    EXPECT_THAT(bind(players[0].Room()["pack"][0]["id"].Int(), 0), IsRefused(Refusals::CardGone));
    EXPECT_THAT(bind(own, 1), IsRefused(Refusals::PieceFull));
    EXPECT_THAT(bind(own, 3), IsRefused(Refusals::PieceHome));
    EXPECT_THAT(bind(own, 4), IsRefused(Refusals::Malformed));
    EXPECT_EQ(bind(own, 2).Json()["data"]["pack"][0]["plane"].Int(), 6);
    EXPECT_THAT(bind(own, 0), IsRefused(Refusals::CardBound));
    // Yellow holds this card, and its name must not appear anywhere in what Blue receives.
    EXPECT_THAT(blue.Get(blue.RoomPath()).body, testing::Not(testing::HasSubstr("护航")));
}

TEST_F(CardTest, AChestGoesToAMoveThatEndsOnItOnceItHasLanded) {
    server->SetOpening({.pieces = {{0, {Track, 16, 1, 10}}, {4, {Track, 29, 1, 10}}}});
    Guests players = Start(Texts::Classic);
    server->QueueCards({"护航", "追打"});
    server->LaunchDrop(players[0].match, 18);
    server->LaunchDrop(players[0].match, 31);
    // After five seconds the chests are still in the air, so Yellow's move to cell 18 wins
    // nothing. Two seconds later they have landed, and Blue's move to 31 opens the second.
    Wait(5s, players);
    Throw(players[0], 2);
    players[0].Pick(0).Json();
    Wait(2s, players);
    Throw(players[1], 2);
    players[1].Pick(4).Json();

    // Yellow's plane was already standing on cell 18 when the chest came down, and that does not
    // open it either.
    EXPECT_EQ(players[0].Room()["pack"].Size(), 0);
    const JsonView room = players[1].Room();
    // Blue gets the second queued card, so the cards belong to the chests in launch order and not
    // to whoever opens one first.
    EXPECT_EQ(room["pack"][0]["name"].Text(), "追打");
    EXPECT_EQ(room["drops"][1]["winner"].Int(), Seat::Blue);
    EXPECT_EQ(room["drops"][1]["opened"].As<std::int64_t>(), room["dropClock"].As<std::int64_t>());

    // The planes go back to their hangars and the dice are fixed to ones, which do not bring a
    // plane out. Turns that pass during the long waits thus cannot open a chest.
    server->QueueDice(std::vector(100, 1));
    server->Rearrange(players[0].match, {.pieces = {{0, {}}, {4, {}}}});
    Wait(16s, players);
    // One of the two drops has left the list by now; after the longer wait there are two again, so
    // a new one has been launched.
    EXPECT_EQ(players[0].Room()["drops"].Size(), 1);
    Wait(200s, players);
    EXPECT_EQ(players[0].Room()["drops"].Size(), 2);
}

}  // namespace
}  // namespace ludo::server
