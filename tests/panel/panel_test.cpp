/*
 * Checks the panels around the board: how a seat chip divides its width, how the rules sheets
 * open, turn and close, and whom a guess is aimed at. The chip tests call the layout functions
 * directly with plain numbers. The others build real objects, tap them through the robot and look
 * at the texts shown, and the guess test also answers requests from a canned server.
 */
#include "guess/guess_fixture.h"
#include "look/ludo_lang.h"
#include "panel/classic_hud.h"
#include "panel/rules_sheet.h"
#include "panel/seat_chip.h"
#include "support/engine_test.h"

namespace ludo {
namespace {

constexpr float BarHeight = 88;

class Panel : public EngineTest {
protected:
    // The tests look for Chinese texts on screen, so the language must not depend on what ran
    // before.
    Panel() { LudoLang::Choose("zh-Hans"); }

    Ref<Object> OpenRules(bool india) {
        const Ref<Object> sheet = Object::Create("规则");
        // The sheet is destroyed by its own close callback. The returned `Ref` then turns false,
        // which is how the tests see that it closed.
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
            // Only a chip with a guess has a die and a waiting mark. `value()` throws if the
            // layout left the mark out, so these widths must have room for it.
            if (content.guessedFace) spans.insert(spans.end(), {layout.die, layout.waiting.value()});
            spans.push_back(layout.number);

            float end = 0;
            for (const ChipLayout::Span& span : spans) {
                // Each part has to start where the one before it ended or later, and the first not
                // left of the chip.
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

TEST_F(Panel, TheServersGuessTargetHoldsUntilASnapshotMovesTheTurn) {
    CannedServer server;
    ServerAddress::SetBase(server.Origin());
    // Waits for the network ahead of each frame, so answers do not depend on how fast the frames
    // run.
    robot.beforeFrame = [](double seconds) {
        WaitForNetwork();
        return seconds;
    };
    server.Answer("GET /api/matches/7/guess", R"({"data":{"balance":1000,"lastRollSeat":1}})");
    server.Answer("POST /api/matches/7/guess", "{}");
    Canvas& canvas = Kit::Screen(nullptr, "返回房间", 0);
    ClassicHud& hud = canvas.Owner().Add<ClassicHud>(HudSetup{.matchId = 7, .mySeat = Seat::Yellow, .stake = 100});
    // The cast to a reference throws if the live panel is of another kind.
    const auto pendingFace = [](int seat) { return dynamic_cast<LudoGuessUI&>(*GuessPanel::Live()).PendingFace(seat); };

    // Yellow's turn aims at red, but the server says blue throws first, and says it last.
    hud.PaintStandings({.running = true, .turn = Seat::Yellow});
    robot.Wait(1);
    // From here on reading the target fails, so the aim at blue has to come from the answer
    // received before.
    server.Answer("GET /api/matches/7/guess", "", 503);
    robot.Tap("确认报点");
    robot.WaitFor("已记下 10");
    EXPECT_TRUE(pendingFace(Seat::Blue));

    // Blue's turn aims at yellow.
    hud.PaintStandings({.running = true, .turn = Seat::Blue});
    // The server still refuses to tell a target, so the new aim can come only from the turn in the
    // snapshot.
    robot.Wait(1);
    robot.Tap("确认报点");
    robot.Wait(1);
    EXPECT_TRUE(pendingFace(Seat::Yellow));
}

}  // namespace
}  // namespace ludo
