/*
 * Checks the backdrop behind the board against a scripted server that can send broken replies,
 * stall or fail once. A background arrives either by a push or by polling the server, and may be a
 * picture, the built-in sky or the sky with pilots. The tests tell these apart by the texture on
 * show, compared with the built-in one kept at the start, and by whether a pilot exists.
 */
#include <atomic>

#include "board/board_test.h"
#include "board/ludo_scenery.h"
#include "board/ludo_sea_glass.h"
#include "engine/core/utf.h"
#include "engine/platform/image_codec.h"
#include "scripted_server/scripted_server.h"
#include "session/server_address.h"

namespace ludo {
namespace {

constexpr Color32 Magenta{255, 0, 255, 255};

class Scenery : public BoardTest {
protected:
    Scenery() {
        // The address has to be set before Build, so that polls go to the scripted server. The
        // push resets the background that an earlier test may have left.
        ServerAddress::SetBase(server.Origin());
        LudoScenery::Push("builtin", "");
        host = LudoScenery::Build(board).Owner();
        deck = OnShow();
        robot.Frames();
    }

    TexturePtr OnShow() const { return Shown(*host, "登录夜空").SharedMaterial()->texture; }
    bool PilotsOn() const { return Scene::Find("夜空飞机0") != nullptr; }

    void Serve(Peer& peer) {
        const std::string request = peer.ReadRequest();
        if (Contains(request, "/api/board-bg?t=")) {
            peer.Respond(200, pollsAreBroken ? "{\"kind\":" : R"({"kind":"html","url":"x"})");
        } else if (Contains(request, "/slow")) {
            slowAsked = true;
            // Holds the reply back until the client gives up, which is how a test sees that a
            // download was dropped.
            peer.AwaitHangUp();
            // The exchange lets just the first request fail; later ones fall through to the
            // picture.
            slowDropped = true;
        } else if (Contains(request, "/flaky") && !flakyFailed.exchange(true)) {
            peer.Respond(200, "no picture");
        } else {
            peer.Respond(200, EncodePng(Bitmap{4, 8, Magenta}));
        }
    }

    // Declared before the server, so the flags are ready when it starts and still exist while it
    // shuts down. They are atomic because the server sets them while a test reads them.
    std::atomic<bool> pollsAreBroken = true, slowAsked = false, slowDropped = false, flakyFailed = false;
    ScriptedServer server{[this](Peer& peer) { Serve(peer); }};
    Ref<Object> host;
    TexturePtr deck;
};

TEST_F(Scenery, TheBackdropReachesEveryEdgeOfAnOffCentreView) {
    LudoScenery::Push("image", server.Origin() + "/tall");
    ASSERT_TRUE(StepUntil([&] { return OnShow() != deck; }));
    board.SetActive(false);
    for (const Vec2i& size : {Vec2i{320, 140}, Vec2i{100, 300}}) {
        robot.Resize(size.x, size.y);
        camera.Owner().SetRotation(Euler(static_cast<float>(size.x), 40, 0));
        camera.ShiftProjection({0.25f, -0.088f});
        robot.Frames();
        // The picture is plain magenta with a red of 255, so a pixel with less than 200 shows a
        // gap. The board is hidden as it would cover the backdrop.
        EXPECT_EQ(std::ranges::count_if(engine.Screenshot().pixels, [](Color32 pixel) { return pixel.r < 200; }), 0);
    }
}

TEST_F(Scenery, BrokenRepliesAndPushesDoNotEndThePolling) {
    LudoScenery::PushJson(R"({"type":"board-bg","kind":7})");
    // Both the push with a number as its kind and the cut-off poll reply have to be reported, and
    // neither may change the picture.
    ASSERT_TRUE(StepUntil([&] { return log.Warnings().size() >= 2; }));
    EXPECT_EQ(OnShow(), deck);

    pollsAreBroken = false;
    // Long enough for another poll, which now gets a sound reply that brings the pilots.
    robot.Wait(4.1);
    EXPECT_TRUE(StepUntil([&] { return PilotsOn(); }));
}

TEST_F(Scenery, ANewerBackgroundDropsADownloadAndFreesThePicture) {
    LudoScenery::Push("image", server.Origin() + "/slow");
    // The first download must have reached the server before it is replaced, or there would be
    // nothing to drop.
    ASSERT_TRUE(StepUntil([&] { return slowAsked.load(); }));
    LudoScenery::Push("image", server.Origin() + "/quick");
    ASSERT_TRUE(StepUntil([&] { return slowDropped && OnShow() != deck; }));

    // Held weakly, so that the test itself does not keep the picture alive.
    const std::weak_ptr picture = OnShow();
    LudoScenery::Push("html", "x");
    LudoScenery::PushJson(R"({"type":"board-bg","kind":"video","url":"x"})");
    robot.Frames();
    EXPECT_EQ(OnShow(), deck);
    EXPECT_FALSE(PilotsOn());
    EXPECT_TRUE(picture.expired());
}

TEST_F(Scenery, AFailedPictureChangesNothingAndIsTriedAgain) {
    for (const std::string& url : {std::string{"file:///etc/hostname"}, server.Origin() + "/flaky"}) {
        const auto failures = [&] {
            // Counts only the lines about a background, since the broken polls add warnings of
            // their own.
            return std::ranges::count_if(log.Warnings(), [](auto& line) { return Contains(line, "background"); });
        };
        const auto before = failures();
        LudoScenery::Push("image", url);
        ASSERT_TRUE(StepUntil([&] { return failures() > before; }));
        EXPECT_EQ(OnShow(), deck);
    }
    // The same address as before: a failure must not be remembered against it.
    LudoScenery::Push("image", server.Origin() + "/flaky");
    EXPECT_TRUE(StepUntil([&] { return OnShow() != deck; }));
}

TEST_F(Scenery, PilotsFlyUprightAndNoseFirstAllTheWayRound) {
    LudoScenery::Push("html", "x");
    robot.Frames();
    const Object& pilot = *Scene::Find("夜空飞机0");
    for (int second = 0; second < 18; ++second) {
        robot.Wait(1);
        const Vec3 before = pilot.Position();
        // The model's nose points to its own left. The step of the next frame has to be within 15
        // degrees of it, at each of 18 moments a second apart.
        const Vec3 nose = pilot.PointToWorld(Axis::Left) - before;
        EXPECT_GE(glm::dot(pilot.Up(), camera.Owner().Up()), 0);
        robot.Frames();
        EXPECT_LT(Angle(nose, pilot.Position() - before), 15);
    }
}

TEST_F(Scenery, SeaGlassIsSwitchedOff) {
    Object& glass = Object::Create("glass");
    glass.Add<LudoSeaGlass>();
    EXPECT_TRUE(glass.Get<Renderer>()->Enabled());
    // The glass is not part of the board, yet building the scenery switches its renderer off.
    LudoScenery::Build(board);
    EXPECT_FALSE(glass.Get<Renderer>()->Enabled());
}

}  // namespace
}  // namespace ludo
