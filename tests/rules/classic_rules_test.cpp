/*
 * Checks the classic board's moves, captures, shots, card take-offs and record limits. Planes are
 * placed by zone, cell, steps walked and hp, four to a seat, and the move that TryMove works out
 * is compared directly or handed on to Apply and the gun functions. The track runs from cell 0 to
 * 51, and yellow enters it at 15.
 */
#include <gmock/gmock.h>

#include "match/rules/ludo_rules.h"

namespace ludo::LudoRules {
namespace {

using enum Zone;
using testing::ElementsAre;
using testing::IsEmpty;

// TryMove sees only where a plane stands, so the plane's number and its target are filled in here.
// An illegal throw makes value() throw.
LudoMove MoveOf(const Planes& planes, int plane, int dice, int shot = -1) {
    LudoMove move = TryMove(planes[plane], SeatOf(plane), dice).value();
    move.plane = plane;
    move.shot = shot;
    return move;
}

// In the jump round the end, 48 + 1 lands on 49 and a jump of 4 wraps to 53 - 52 = 1, so the steps
// become 33 + 1 + 4 = 38. Landing straight on 33 carries a plane 16 cells to 49, while reaching 33
// by a jump carries it 12, to 45.
TEST(ClassicRules, MovesEndWhereTheBoardSendsThem) {
    const struct {
        const char* what;
        PlaneState from;
        int dice;
        std::optional<LudoMove> move;
    } cases[] = {
        {"no take-off on a five", {}, 5, std::nullopt},
        {"home is final", {Home, 0, 50}, 6, std::nullopt},
        {"take-off", {}, 6, LudoMove{.zone = Track, .cell = 15}},
        {"plain", {Track, 15, 0}, 3, LudoMove{.zone = Track, .cell = 18, .steps = 3, .land = 18}},
        {"jump round the end",
         {Track, 48, 33},
         1,
         LudoMove{.zone = Track, .cell = 1, .steps = 38, .jump = true, .land = 49}},
        {"crossing", {Track, 31, 16}, 2, LudoMove{.zone = Track, .cell = 49, .steps = 34, .fly = true, .land = 33}},
        {"jump into the crossing",
         {Track, 28, 13},
         1,
         LudoMove{.zone = Track, .cell = 45, .steps = 30, .jump = true, .fly = true, .land = 29}},
        {"jump onto the gate",
         {Track, 8, 45},
         1,
         LudoMove{.zone = Track, .cell = 13, .steps = 50, .jump = true, .land = 9}},
        {"no jump from the gate", {Track, 12, 49}, 1, LudoMove{.zone = Track, .cell = 13, .steps = 50, .land = 13}},
        {"turning in", {Track, 11, 48}, 5, LudoMove{.zone = Runway, .cell = 2, .steps = 50}},
        {"six from the gate", {Track, 13, 50}, 6, LudoMove{.zone = Runway, .cell = 5, .steps = 50}},
        {"exact count", {Runway, 5, 50}, 1, LudoMove{.zone = Home, .steps = 50}},
        {"bounce", {Runway, 5, 50}, 3, LudoMove{.zone = Runway, .cell = 4, .steps = 50, .rebound = 2}},
    };
    // Turning in from 11 spends 2 of the 5 on reaching the gate at 13 and 3 on runway cells 0, 1
    // and 2. The bounce from runway cell 5 needs 1 of its 3 to reach home and goes 2 back, to cell
    // 4.
    for (auto [what, from, dice, move] : cases) {
        if (move) move->dice = dice;
        EXPECT_EQ(TryMove(from, Seat::Yellow, dice), move) << what;
    }
}

TEST(ClassicRules, EverySeatHasTheSameWayHome) {
    for (int seat = 1; seat < SeatCount; ++seat) {
        for (int steps = 0; steps <= Lap; ++steps) {
            for (int dice = 1; dice <= 6; ++dice) {
                const LudoMove yellow = *TryMove({Track, CellAhead(Start[0], steps), steps}, 0, dice);
                const LudoMove other = *TryMove({Track, CellAhead(Start[seat], steps), steps}, seat, dice);
                ASSERT_EQ(std::tie(other.zone, other.steps, other.jump, other.fly),
                          std::tie(yellow.zone, yellow.steps, yellow.jump, yellow.fly));
                // A track cell is shifted by the seat's start, while a runway cell is counted
                // within the seat's own runway and must be equal.
                ASSERT_EQ(other.cell, other.zone == Track ? CellAhead(Start[seat], other.steps) : yellow.cell);
            }
        }
    }
}

TEST(ClassicRules, ACrossingSweepsItsCornersAndTheRunwayBeneath) {
    Planes planes;
    planes[0] = {Track, 31, 16, 10};
    planes[1] = {Track, 45, 30, 10};
    planes[4] = {Track, 46, 18, 10};
    planes[5] = {Track, 45, 17, 10};
    planes[6] = {Runway, 2, 50, 10};
    planes[8] = {Track, 33, 31, 10};
    planes[9] = {Track, 49, 47, 10};
    planes[12] = {Runway, 2, 50, 10};
    // Plane 0 lands on 33 and ends on 49. The list names the plane on the end cell first, then the
    // one on the landing cell, then those on 45 and 46, then plane 12 on its runway. Plane 6, on
    // the same cell of another runway, is spared, as is yellow's own plane on 45.
    EXPECT_THAT(Apply(planes, Seat::Yellow, MoveOf(planes, 0, 2)), ElementsAre(9, 8, 5, 4, 12));
    EXPECT_EQ(planes[12], PlaneState{});
    EXPECT_EQ(planes[1].zone, Track);
}

TEST(ClassicRules, APlaneThatJustTookOffIsUntouchable) {
    Planes planes;
    planes[0] = {Track, 26, 11, 10};
    Apply(planes, Seat::Blue, MoveOf(planes, 4, 6));
    EXPECT_EQ(planes[4], (PlaneState{Track, 28, 0, 10}));
    EXPECT_THAT(ShotTargets(planes, 0, MoveOf(planes, 0, 1)), IsEmpty());
    // From 26 a throw of 2 ends on 28, where blue has just entered, and still sends nothing back.
    EXPECT_THAT(Apply(planes, Seat::Yellow, MoveOf(planes, 0, 2)), IsEmpty());
}

TEST(ClassicRules, GunsReachSixCellsAndHealAlsoFromTheDestination) {
    Planes planes;
    planes[0] = {Track, 16, 1, 10};
    planes[1] = {Track, 18, 3, 10};  // unhurt
    planes[2] = {Track, 24, 9, 8};   // in range of the destination
    planes[4] = {Track, 22, 46, 3};
    planes[5] = {Track, 23, 47, 3};  // seven ahead
    planes[8] = {Track, 19, 17, 3};  // landed on
    // An enemy counts only from where the plane stands: 22 is 6 cells from 16, but 23 is 7. A hurt
    // friend counts from the destination too: 24 is 8 from 16 but 5 from 19.
    EXPECT_THAT(ShotTargets(planes, 0, MoveOf(planes, 0, 3)), ElementsAre(2, 4));

    EXPECT_THAT(ResolveShot(planes, Seat::Yellow, MoveOf(planes, 0, 3, 5)), IsEmpty());
    EXPECT_THAT(ResolveShot(planes, Seat::Yellow, MoveOf(planes, 0, 3, 2)), IsEmpty());
    EXPECT_THAT(ResolveShot(planes, Seat::Yellow, MoveOf(planes, 0, 3, 4)), ElementsAre(4));
    EXPECT_EQ(planes[5].hp, 3);
    EXPECT_EQ(planes[2].hp, 10);
    EXPECT_EQ(planes[4], PlaneState{});
}

TEST(ClassicRules, OnlyAFreeLeaveOnAnOwnHangarPlaneAddsATakeOff) {
    Planes planes;
    planes[1] = {Track, 16, 1, 10};
    const SkillCard pack[] = {{},          {1, "免六", 0}, {2, "免六", 0}, {3, "免六", 1}, {4, "免六", 4},
                              {5, "免六"}, {6, "再跳", 2}};
    // Only one take-off is added for plane 0, though two cards name it. Plane 1 is already out,
    // plane 4 is blue's, card 5 names no plane and card 6 is another skill.
    EXPECT_THAT(WithPack({}, planes, Seat::Yellow, 5, pack),
                ElementsAre(LudoMove{.zone = Track, .cell = 15, .dice = 5}));
    EXPECT_THAT(WithPack({}, planes, Seat::Yellow, 6, pack), IsEmpty());
}

TEST(ClassicRules, RecordsThatWouldIndexOffTheBoardAreInvalid) {
    for (const PlaneState bad : {PlaneState{Track, 52}, {Track, -1}, {Runway, 6}, {Zone{4}}, {Track, 0, -1}}) {
        Planes planes;
        EXPECT_TRUE(ToPlanes(planes));
        planes[15] = bad;
        EXPECT_FALSE(ToPlanes(planes));
    }
    EXPECT_FALSE(ToPlanes(std::vector<PlaneState>(15)));
    // The limits are passed by one each time: planes and targets end at 15, dice at 6 and cells at
    // 51.
    for (const LudoMove bad :
         {LudoMove{.plane = 16, .dice = 1}, {.dice = 7}, {.dice = 1, .land = 52}, {.dice = 1, .shot = 16}}) {
        EXPECT_FALSE(IsValid(bad));
    }
}

}  // namespace
}  // namespace ludo::LudoRules
