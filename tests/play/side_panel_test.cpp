/*
 * Tries the keys beside a board in one fixed round, the same for both boards, so only the title of
 * the rules differs.
 */
#include "look/ludo_lang.h"
#include "play/room_play.h"

namespace ludo {
namespace {

class SidePanel : public RoomPlay {
protected:
    void TryEveryKey(std::string_view rulesTitle) {
        game->Tap("设置");
        // The three steps go full circle, so the music ends on the setting it began with.
        for (const auto [now, next] : {std::pair{"紧张", "轻柔"}, {"轻柔", "静音"}, {"静音", "紧张"}}) {
            game->Tap(now);
            EXPECT_TRUE(Robot::Shows(next)) << "the music key leaves the sheet open";
        }
        game->Tap("语言");
        EXPECT_FALSE(Robot::Shows("返回房间")) << "every other key closes it";
        game->Tap("English");
        game->Wait(0.2);
        Snap("panel-english");
        // The steps below find their keys by Chinese text, so the language must be back first.
        LudoLang::Choose("zh-Hans");

        game->Tap("收");
        game->Frames();
        EXPECT_FALSE(Robot::Shows("规则"));
        EXPECT_TRUE(Robot::Shows("我")) << "the standings stay";
        game->Tap("开");
        // The remaining keys are tried in a 4:3 window.
        game->Resize(1024, 768);

        game->Tap("规则");
        game->WaitFor(rulesTitle);
        game->Tap("关闭");
        game->Tap("自动");
        game->Tap("自动中");
        EXPECT_FALSE(Robot::Shows("自动中"));

        game->Tap("设置");
        game->Tap("返回房间");
        game->WaitFor("返回大厅");
    }
};

TEST_F(SidePanel, WorksBesideTheClassicBoard) {
    StartPractice(Board::Classic);
    TryEveryKey("澜岛飞行棋规则");
}

TEST_F(SidePanel, WorksBesideTheIndiaBoard) {
    StartPractice(Board::India);
    TryEveryKey("印度棋规则");
}

}  // namespace
}  // namespace ludo
