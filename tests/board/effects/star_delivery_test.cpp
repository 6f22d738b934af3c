/*
 * Plays an airdrop from ship to opened chest to flying card, driven by match snapshots. A snapshot
 * gives the server's time and the list of drops; between snapshots the delivery moves on by itself
 * with the clock. The tests therefore mix Sync, which sets the age, with plain waiting, and find
 * the parts of the show by name.
 */
#include "board/effects/star_delivery.h"

#include "board/effects/effects_test.h"
#include "look/kit.h"

namespace ludo {
namespace {

// In milliseconds. It is also the drop's id, which ends up in the name of its object.
constexpr std::int64_t Launch = 1'700'000'000'000;

class Airdrop : public EffectsTest {
protected:
    /// A snapshot made `age` seconds after the launch.
    void Sync(double age, int matchId = 1) {
        // The last function is asked while the show runs, so a test can flip playingBack without a
        // new snapshot.
        delivery.Sync({host, track, Seat::Blue, [this] { return playingBack; }}, matchId,
                      Launch + RoundToInt(age * 1000), &drops);
        robot.Frames();
    }

    void Open(int winner) {
        // Opened at the very time of the snapshot, so the opening starts from its beginning.
        drops[0].opened = Launch + 8000;
        drops[0].winner = winner;
        Sync(8);
    }

    static Object* Drop() { return Scene::Find("星际空投 " + std::to_string(Launch)); }
    static Vec2 CardCentre() { return UiRect::Of(*Scene::Find("空投技能")).ScreenRect().Center(); }

    Canvas& bar = Kit::Screen(nullptr, "返回房间", 70);
    Image& gear = Kit::Plate(bar, "设置", Place::Pin(Anchor::BottomRight, {-40, 40}, {80, 80}), Color::White);
    StarDelivery& delivery = bar.Owner().Add<StarDelivery>();
    std::vector<StarDropState> drops{{.id = Launch, .cell = 10, .skill = "护航"}};
    bool playingBack = false;
};

TEST_F(Airdrop, TheShipLowersAChestWhoseCardFliesToTheWinner) {
    Sync(0);
    robot.Wait(2);
    Snapshot(robot, "drop-1-circling");
    EXPECT_TRUE(Scene::Find("星轨"));
    EXPECT_FALSE(Scene::Find("Lid"));

    robot.Wait(3.3);
    Snapshot(robot, "drop-2-lowering");
    EXPECT_TRUE(Scene::Find("牵引光"));
    const Object& lid = *Scene::Find("Lid");
    // 5.3 seconds after the launch the chest still hangs in the air; 2.5 seconds later it is down
    // on its cell.
    EXPECT_GT(lid.Position().y, 0.6f);

    robot.Wait(2.5);
    Snapshot(robot, "drop-3-landed");
    EXPECT_FALSE(Scene::Find("星轨"));
    EXPECT_LT(Length(lid.Position() - track[10]), 0.5f);

    // While a playback runs, the opening is held back, and it starts once that is over.
    playingBack = true;
    Open(Seat::Blue);
    robot.Wait(1);
    EXPECT_FALSE(Scene::Find("空投技能"));
    playingBack = false;
    robot.Wait(0.75);
    Snapshot(robot, "drop-4-open");
    EXPECT_NEAR(Angle(Quat{}, lid.LocalRotation()), 108, 0.1);
    EXPECT_TRUE(Scene::Find("空投技能")->Get<RawImage>()->GetTexture());

    robot.Wait(1.18);
    // The winner is the viewer's own seat, so the card ends over the settings button, within 10
    // pixels.
    EXPECT_LT(Length(CardCentre() - gear.Area().ScreenRect().Center()), 10);
    robot.Wait(0.1);
    Sync(10);
    EXPECT_FALSE(Drop());
    EXPECT_FALSE(Scene::Find("空投技能"));
}

TEST_F(Airdrop, AnotherSeatsCardStaysOverTheChestAndGoesWithItsDrop) {
    Open(Seat::Red);
    robot.Wait(1.85);
    EXPECT_NEAR(CardCentre().x, camera.WorldToScreen(track[10]).x, 40);
    // A drop that is missing from the next snapshot goes at once, along with its card.
    drops.clear();
    Sync(10);
    EXPECT_FALSE(Drop());
    EXPECT_FALSE(Scene::Find("空投技能"));
}

TEST_F(Airdrop, AFasterSnapshotMovesItOnAndASlowerOneNeverBack) {
    Sync(1);
    Sync(5.5);
    EXPECT_TRUE(Scene::Find("Lid"));
    // This snapshot is older than what is on show. The beam is still there, so the show was not
    // wound back.
    Sync(2);
    EXPECT_TRUE(Scene::Find("牵引光"));
}

TEST_F(Airdrop, ShowsOnlySoundAndRecentDropsOfARunningMatch) {
    struct Case {
        int cell;
        std::int64_t opened;
        bool shown;
    };
    int matchId = 0;
    // The cells are on the track up to 51. An opened drop is shown for 2.2 seconds: at age 10, one
    // opened at 7.800 is just in time and one opened at 7.799 is too late. An opening time of 0
    // means still closed. Each case gets a new match id, so nothing carries over from the one
    // before.
    for (const Case& each :
         {Case{51, 0, true}, {52, 0, false}, {-1, 0, false}, {0, Launch + 7799, false}, {0, Launch + 7800, true}}) {
        drops[0].cell = each.cell;
        drops[0].opened = each.opened;
        Sync(10, ++matchId);
        EXPECT_EQ(Drop() != nullptr, each.shown) << "case " << matchId;
    }
    delivery.Sync({host, track}, matchId, Launch, nullptr);
    EXPECT_FALSE(Drop());
}

TEST_F(Airdrop, ASkillNameCannotPickAnotherFile) {
    const std::filesystem::path folder = UserProfile::DataFolder() / "Resources/DuviduZazud/skill-a";
    // Puts a real picture where the name a/b would lead if it were used as part of a path. An
    // empty texture then shows that the name was refused, not that the file was absent.
    robot.Shot(UserProfile::DataFolder() / "b.png");
    std::filesystem::create_directories(folder);
    std::filesystem::rename(UserProfile::DataFolder() / "b.png", folder / "b.png");

    drops[0].skill = "a/b";
    Open(Seat::Blue);
    robot.Wait(0.5);
    EXPECT_FALSE(Scene::Find("空投技能")->Get<RawImage>()->GetTexture());
}

}  // namespace
}  // namespace ludo
