#include "look/ludo_lang.h"
#include "panel/rules_sheet.h"
#include "panel/seat_chip.h"
#include "support/engine_test.h"

namespace ludo {
namespace {

constexpr float BarHeight = 88;

class Panel : public EngineTest {
protected:
    Panel() { LudoLang::Choose("zh-Hans"); }

    Ref<Object> OpenRules(bool india) {
        const Ref<Object> sheet = Object::Create("规则");
        BuildRulesSheet(*sheet, india, [sheet] { sheet->Destroy(); });
        robot.Frames();
        return sheet;
    }
};

TEST_F(Panel, AChipsPartsStandInOrderAndInsideIt) {
    const std::pair<ChipContent, float> cases[] = {
        {{.word = "黄", .number = "0"}, 250},
        {{.word = "我", .number = "-1250"}, 180},
        {{.word = "猜", .number = "240", .guessedFace = 6}, 400},
        {{.word = "猜", .number = "240", .guessedFace = 1}, 220},
    };
    for (const auto layOut : {ClassicChipLayout, IndiaChipLayout}) {
        for (const auto& [content, width] : cases) {
            const ChipLayout layout = layOut(content, width, BarHeight);
            std::vector spans{layout.badge, layout.word};
            if (content.guessedFace) spans.insert(spans.end(), {layout.die, layout.waiting.value()});
            spans.push_back(layout.number);

            float end = 0;
            for (const ChipLayout::Span& span : spans) {
                EXPECT_GE(span.x, end) << content.word << " in " << width;
                end = span.x + span.width;
            }
            EXPECT_LE(end, width);
        }
    }
}

TEST_F(Panel, ANarrowClassicChipDropsTheWaitingMarkBeforeItsNumber) {
    const ChipLayout layout = ClassicChipLayout({.word = "猜", .number = "120", .guessedFace = 3}, 100, BarHeight);
    EXPECT_FALSE(layout.waiting);
    EXPECT_LE(layout.number.x + layout.number.width, 100);
}

TEST_F(Panel, EachBoardsRulesOpenAtTheirFirstChapterAndTurnToOthers) {
    const Ref<Object> classic = OpenRules(false);
    EXPECT_TRUE(Robot::Shows("澜岛飞行棋规则"));
    EXPECT_TRUE(Robot::Shows("稳进（粉）"));
    robot.Tap("积分");
    EXPECT_TRUE(Robot::Shows("积分不能购买"));
    EXPECT_FALSE(Robot::Shows("稳进（粉）"));
    robot.Tap("关闭");
    EXPECT_FALSE(classic);

    const Ref<Object> india = OpenRules(true);
    Snapshot(robot, "rules-india");
    EXPECT_TRUE(Robot::Shows("率先让自己的 4 枚小象"));
    robot.TapAt({800, 300});
    EXPECT_TRUE(india) << "a tap on the page is no tap on the shade";
    robot.TapAt({20, 300});
    EXPECT_FALSE(india);
}

}  // namespace
}  // namespace ludo
