/*
 * Checks how a change of the board is turned back into the acts that led to it, and how a move is
 * split into hops. ExplainStep compares the planes shown with those after the step, together with
 * the server's snapshot, and returns throws and moves in playing order, or nothing if it cannot
 * tell. The expected moves come from the same LudoRules as the game's. The last two tests go the
 * other way and follow single moves from their start.
 */
#include "match/steps/inference.h"

#include <gmock/gmock.h>

#include "match/rules/ludo_rules.h"
#include "match/steps/move_path.h"

namespace ludo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = Hop::Kind;

// The move must be legal, since value() throws on an empty result. The face is written in
// separately, so that whole moves can be compared.
LudoMove YellowMove(const PlaneState& from, int face) {
    LudoMove move = LudoRules::TryMove(from, Seat::Yellow, face).value();
    move.dice = face;
    return move;
}

class Explain : public testing::Test {
protected:
    Explain() {
        shown[0] = {Zone::Track, 20, 5, 10};
        shown[4] = {Zone::Track, 25, 49, 10};
        // Both boards start out equal, so a test changes only the planes that its step is meant to
        // change.
        after = shown;
    }

    /// The board shows step 10.
    std::vector<ServerAct> Acts(const MatchSnapshot& snapshot) const {
        // Legal moves are computed on the board before the step, as the player saw it when
        // choosing.
        const auto moves = [&](int seat, int face) { return LudoRules::LegalMoves(shown, seat, face); };
        return Inference::ExplainStep(shown, after, snapshot, 10, moves);
    }

    Planes shown{};
    Planes after{};
};

TEST_F(Explain, UnchangedPlanesAreAThrow) {
    // The first two cases wait for a pick, so the thrower is the seat whose turn it is. In the
    // second that seat has no legal move on the shown board, and the throw is still reported, with
    // an empty list. In the third the turn has already passed on, and seat 3 is worked out from
    // turn 2.
    const std::string pick{PickPhase};
    const std::vector<std::tuple<const char*, MatchSnapshot, ThrowAct>> cases{
        {"a pick",
         {.turn = 0, .playPhase = pick, .dice = 3, .step = 11},
         {.seat = 0, .face = 3, .nextTurn = 0, .moves = LudoRules::LegalMoves(shown, 0, 3), .seed = 11}},
        {"a pick that only a hidden card allows",
         {.turn = 2, .playPhase = pick, .dice = 3, .step = 11},
         {.seat = 2, .face = 3, .nextTurn = 2, .seed = 11}},
        {"a pass",
         {.turn = 2, .dice = 5, .step = 11},
         {.seat = 3, .face = 5, .nextTurn = 2, .passes = true, .seed = 11}},
        {"a pass whose face is only in the last throw",
         {.turn = 0, .step = 12, .rollSeat = 3, .rollDice = 4, .rollStep = 12},
         {.seat = 3, .face = 4, .nextTurn = 0, .passes = true, .seed = 12}},
    };
    for (const auto& [what, snapshot, act] : cases) EXPECT_THAT(Acts(snapshot), ElementsAre(ServerAct{act})) << what;
    // The throw belongs to step 10, which the board already shows, so it must not be played twice.
    EXPECT_THAT(Acts({.step = 11, .rollSeat = 3, .rollDice = 4, .rollStep = 10}), IsEmpty()) << "an old throw";
}

TEST_F(Explain, TheCueIsPlayedAsItIsAfterAnyThrowThatWasMissed) {
    // By the rules a 3 from cell 20 ends on 23 without a jump, as the inferred move further down
    // does. The cue says that it jumps on to 27, and the cue is believed.
    const LudoMove move{.zone = Zone::Track, .cell = 27, .steps = 12, .jump = true, .dice = 3, .land = 23};
    after[0] = {Zone::Track, 27, 12, 10};
    const ServerAct moved = MoveAct{move, 1, false, std::vector<int>{}, "追打", after};
    const ServerAct thrown = ThrowAct{.face = 3, .seed = 12};

    EXPECT_THAT(Acts({.turn = 1, .step = 11, .lastMove = MoveCue{11, move, {}, "追打"}}), ElementsAre(moved));
    // The throw of step 11 is newer than the board's step 10 and was not shown, so it comes before
    // the move. The snapshot names no face for it; the 3 is taken from the move in the cue.
    EXPECT_THAT(Acts({.turn = 1, .step = 12, .rollStep = 11, .lastMove = MoveCue{12, move, {}, "追打"}}),
                ElementsAre(thrown, moved));
    // The planes do differ, but a cue from step 9 is older than the board and explains nothing.
    EXPECT_THAT(Acts({.turn = 1, .step = 11, .lastMove = MoveCue{9, move}}), IsEmpty()) << "an old cue";
    // 16 is not the number of a plane, so the cue is refused as a whole.
    EXPECT_THAT(Acts({.turn = 1, .step = 11, .lastMove = MoveCue{11, move, {16}}}), IsEmpty()) << "a malformed cue";
}

TEST_F(Explain, WithoutACueTheMoveAndItsShotAreInferred) {
    const auto inferred = [&] { return std::get<MoveAct>(Acts({.turn = 1, .step = 11}).at(0)); };
    LudoMove move = YellowMove(shown[0], 3);
    // From cell 20 and 5 steps a 3 leads to cell 23 and 8 steps, which is enough to find both the
    // plane and the face.
    after[0] = {Zone::Track, 23, 8, 10};
    EXPECT_EQ(inferred().move, move);

    // Plane 4 stays where it is and drops from 10 to 7, so it must have been shot.
    move.shot = 4;
    after[4].hp = 7;
    EXPECT_EQ(inferred().move, move);

    // With 2 left the same shot sends plane 4 back to the hangar, which is reported as a capture
    // as well.
    shown[4].hp = 2;
    after[4] = {};
    EXPECT_EQ(inferred().move, move);
    EXPECT_THAT(*inferred().captured, ElementsAre(4));

    after[8] = {Zone::Track, 2, 0, 10};
    EXPECT_THAT(Acts({.turn = 1, .step = 14}), IsEmpty()) << "two moves at once";
}

TEST(Inference, ACaughtUpMoverGoesBackToItsStart) {
    // Plays the move forward, then hands its end to RewindCaughtUp and returns the start it finds.
    // An empty result means that there is nothing to rewind.
    const auto rewound = [](PlaneState from, int face) -> std::optional<std::pair<Zone, int>> {
        const LudoMove move = YellowMove(from, face);
        const auto start = Inference::RewindCaughtUp({move.zone, move.cell, move.steps}, move);
        return start ? std::optional{std::pair{start->zone, start->cell}} : std::nullopt;
    };
    EXPECT_EQ(rewound({}, 6), std::pair(Zone::Hangar, 0));
    EXPECT_EQ(rewound({Zone::Track, 50, 35}, 4), std::pair(Zone::Track, 50));
    // A 2 from cell 27 lands on 29, jumps to 33 and flies to 45; all of that has to be undone.
    EXPECT_EQ(rewound({Zone::Track, 27, 12}, 2), std::pair(Zone::Track, 27)) << "a jump and a crossing";
    EXPECT_EQ(rewound({Zone::Runway, 1, 50}, 3), std::pair(Zone::Runway, 1));
    EXPECT_EQ(rewound({Zone::Runway, 4, 50}, 4), std::nullopt) << "a bounce ends where it began";
}

TEST(MovePath, EveryCellIsHoppedOn) {
    const auto track = [](int cell, Kind kind = Kind::Step) { return Hop{kind, Zone::Track, cell}; };
    const auto runway = [](int cell) { return Hop{Kind::Step, Zone::Runway, cell}; };
    // Each case holds the start, the face, the expected hops and the cells that are bombed. Only
    // cells where the plane comes down on the track are bombed, not those it passes: 2 from cell
    // 50 passes 51 and bombs 0. From 28 a 1 comes down on 29, 33 and 45, so all three count, while
    // a move that ends on the runway bombs none.
    const std::vector<std::tuple<PlaneState, int, std::vector<Hop>, std::vector<int>>> cases{
        {{}, 6, {track(15, Kind::TakeOff)}, {15}},
        {{Zone::Track, 50, 35}, 2, {track(51), track(0)}, {0}},
        {{Zone::Track, 20, 5}, 1, {track(21), track(25, Kind::Jump)}, {21, 25}},
        {{Zone::Track, 28, 13}, 1, {track(29), track(33, Kind::Jump), track(45, Kind::Fly)}, {29, 33, 45}},
        {{Zone::Track, 32, 17}, 1, {track(33), track(49, Kind::Fly)}, {33, 49}},
        {{Zone::Track, 11, 48}, 4, {track(12), track(13), runway(0), runway(1)}, {}},
        {{Zone::Track, 13, 50}, 1, {runway(0)}, {}},
        {{Zone::Runway, 4, 50}, 4, {runway(5), {Kind::Bounce, Zone::Home}, runway(5), runway(4)}, {}},
        {{Zone::Runway, 4, 50}, 2, {runway(5), {Kind::Finish, Zone::Home}}, {}},
    };
    for (const auto& [from, face, hops, bombed] : cases) {
        SCOPED_TRACE(fmt::format("from cell {} with a {}", from.cell, face));
        EXPECT_EQ(PathOf(from, YellowMove(from, face)), hops);
        EXPECT_EQ(BombedCells(from, YellowMove(from, face)), bombed);
    }
}

}  // namespace
}  // namespace ludo
