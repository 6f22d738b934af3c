/*
 * Checks the board's animated lights by moving planes or triggering flashes, letting frames run
 * and then reading the renderers' colour and emission overrides. The expectations depend on
 * timing, so the order and length of the waits are part of each test.
 */
#include "board/board_test.h"
#include "board/ludo_discs.h"
#include "board/ludo_pads.h"
#include "board/ludo_sea_lights.h"

namespace ludo {
namespace {

class BoardLights : public BoardTest {
protected:
    // Reads the red channel alone. value() throws when nothing has set an emission, so a part that
    // was not lit up at all fails the test instead of reading as dark.
    float Emission(std::string_view part) const { return Shown(board, part).overrides.emission.value().r; }

    Planes planes;
};

TEST_F(BoardLights, APadGlowsWhileItsPlaneIsOutAndFliesAFlagOnceItIsHome) {
    const std::array hangar{Vec3{1, 0, 1}, Vec3{2, 0, 1}};
    LudoPads& pads = LudoPads::Place(hangar, Deck, SeatColors, true);
    const Renderer& glow = Shown(pads.Owner(), "呼吸灯");
    const Object& flag = *pads.Owner().Find("底座_0/胜利旗");
    // Called just once: the test then edits `planes` in place and expects the pads to follow.
    pads.Sync(planes);
    robot.Frames();
    EXPECT_FALSE(glow.Enabled() || flag.ActiveSelf());

    planes[0].zone = Zone::Track;
    robot.Frames();
    const Color breath = *glow.overrides.color;
    robot.Wait(0.3);
    EXPECT_TRUE(glow.Enabled());
    EXPECT_NE(*glow.overrides.color, breath);

    planes[0].zone = Zone::Home;
    robot.Wait(0.26);
    // Caught in mid-animation, the flag is taller than its final height of 2, which it has settled
    // to by the next check.
    EXPECT_GT(flag.LocalScale().y, 2.1f);
    robot.Wait(0.2);
    EXPECT_TRUE(flag.ActiveSelf());
    EXPECT_FLOAT_EQ(flag.LocalScale().y, 2);

    planes[0].zone = Zone::Hangar;
    robot.Frames();
    EXPECT_FALSE(glow.Enabled() || flag.ActiveSelf());
}

TEST_F(BoardLights, APadsRingAndGlowAreSeenFromAbove) {
    const LudoPads& pads = LudoPads::Place(std::array{Vec3{}}, Deck, SeatColors, true);
    for (const char* name : {"底座_0", "呼吸灯"}) {
        const Mesh& mesh = *pads.Owner().FindDeep(name)->Get<MeshRenderer>()->mesh;
        for (std::size_t i = 0; i < mesh.Data().positions.size(); ++i) {
            const bool onTop = mesh.Data().positions[i].y == mesh.LocalBounds().max.y;
            // Holds both ways: vertices at the top height point up, and those below it must not.
            EXPECT_EQ(mesh.Data().normals[i].y > 0, onTop) << name;
        }
    }
}

TEST_F(BoardLights, DotsFlashOnceOrBlinkUnderAStandingPlane) {
    // Comes before Build, so there is no dot to light yet; the flash must be dropped, not kept for
    // later.
    LudoDiscs::FlashTrack(3);
    LudoDiscs::Build(board);
    planes[0] = {.zone = Zone::Track, .cell = 15, .steps = 0};
    planes[1] = {.zone = Zone::Track, .cell = 20, .steps = 5};
    LudoDiscs::ShowParked(planes);
    // -1 and 52 lie just outside the track's cells 0 to 51 and must be tolerated.
    for (const int cell : {-1, 7, 52}) LudoDiscs::FlashTrack(cell);
    robot.Frames();
    EXPECT_GT(Emission("白点_7"), 0.3f);
    EXPECT_EQ(Emission("白点_3"), 0);

    int brightFrames = 0;
    for (int frame = 0; frame < 43; ++frame) {
        robot.Frames();
        brightFrames += Emission("白点_20") > 0.3f;
    }
    EXPECT_NEAR(brightFrames, 18, 1);
    EXPECT_EQ(Emission("白点_7"), 0);
    EXPECT_EQ(Emission("白点_15"), 0) << "a plane that has only taken off stands beside the track";
}

TEST_F(BoardLights, ThePulseRunsAlongALaneInTheDirectionOfTheCrossing) {
    LudoSeaLights::Build(board, SeatColors);
    const auto brightest = [&] {
        // Gives the number of the brightest lamp, the lowest one on a tie.
        return std::ranges::max(std::views::iota(0, 8), {},
                                [&](int lamp) { return Emission(fmt::format("过海_R_{}", lamp)); });
    };
    robot.Frames();
    for (int lamp = 0; lamp < 8; ++lamp) {
        // The pulse may be anywhere at first, so lamp 0 gets longer. A pulse running backwards
        // would not reach the next lamp within 0.8.
        ASSERT_TRUE(robot.WaitUntil(lamp == 0 ? 2.4 : 0.8, [&] { return brightest() == lamp; })) << lamp;
    }
}

}  // namespace
}  // namespace ludo
