/*
 * Shows packs of unbound cards through Hold and taps through the pack's window and its plane
 * picker. The fixture's server cans the replies to drawing and binding, so that a reply can be
 * refused or kept waiting.
 */
#include "guess/guess_fixture.h"
#include "guess/records.h"

namespace ludo {
namespace {

class BackpackTest : public GuessFixture {
protected:
    /// Unbound cards with the ids 1 and up.
    void Hold(int count) {
        std::vector<SkillCard> cards;
        for (int i = 0; i < count; ++i) cards.push_back({i + 1, std::string{Skill::Names[i]}});
        guess->ShowPack(cards);
        robot.Frames();
    }
};

TEST_F(BackpackTest, FollowsThePackAsItShrinks) {
    Hold(5);
    robot.Tap("背包");
    robot.Tap("技能背包");
    robot.Tap("下一页");
    EXPECT_TRUE(Robot::Shows("2 / 2"));
    robot.Tap("技能5");
    EXPECT_TRUE(Robot::Shows("选择飞机"));

    // Card 5 goes while its picker is open, so the window has to fall back to the three cards
    // left.
    Hold(3);
    EXPECT_THAT(Robot::Texts(), testing::IsSupersetOf({"共 3 张", "防打回"}));
    Hold(0);
    EXPECT_TRUE(Robot::Shows("还没有技能卡"));
    Snapshot(robot, "guess-pack-empty");
    robot.TapAt({10, 10});
    EXPECT_FALSE(Robot::Shows("技能背包"));
}

TEST_F(BackpackTest, ADrawWithoutAPackAddsToTheHeldCards) {
    Hold(1);
    Win(1, GuessKind::Sum);
    // The reply carries two names joined by 、 and no pack, so 1 held card becomes 1 + 2 = 3.
    server.Answer(Draw, R"({"data":{"skill":"免六、神秘","id":9}})");
    robot.Tap("不拿积分，摸 2～3 张");
    robot.WaitFor("共 3 张");
    EXPECT_THAT(Robot::Texts(), testing::IsSupersetOf({"防打回", "免六", "同步中", "查看规则了解技能效果"}));
    Snapshot(robot, "guess-pack-syncing");
    robot.Tap("同步中");
    EXPECT_TRUE(Robot::Shows("技能背包"));
}

TEST_F(BackpackTest, ARefusedBindingLeavesThePickerOpen) {
    Hold(2);
    server.Answer(Bind, "这架满了", 400);
    robot.Tap("背包");
    robot.Tap("技能2");
    // The stall keeps the first binding unanswered, so the tap on 第4架 must send nothing. 第3架 goes
    // out as plane 2, counted from 0.
    server.Stall(true);
    robot.Tap("第3架");
    robot.Tap("第4架");
    server.Stall(false);
    robot.WaitFor("这架满了");
    EXPECT_TRUE(Robot::Shows("选择飞机"));
    EXPECT_THAT(server.Asked(Bind), testing::ElementsAre("id=2&plane=2"));
}

}  // namespace
}  // namespace ludo
