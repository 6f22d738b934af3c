/*
 * Places guesses on coming throws from the panel beside a table and follows them from stake to
 * result. A test sits down, begins the match, chooses and confirms a guess, and then has rivals
 * throw known faces; the outcome is read from the texts on screen, the panel's state and
 * SignIn::balance. Mode and stake are chosen on the panel before Confirm, and a mode can carry
 * over to the next guess, so the order of the taps matters.
 */
#include "engine/canvas/label.h"
#include "guess/ludo_guess_ui.h"
#include "mischief/bad_line.h"
#include "play/table_play.h"
#include "session/server_address.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// While yellow is to throw, a guess is on red.
class GuessPlayTest : public TablePlay {
protected:
    static LudoGuessUI& Panel() { return dynamic_cast<LudoGuessUI&>(*GuessPanel::Live()); }

    // The stake only picks the text to wait for; the caller must already have chosen that amount,
    // as with 注50 before Confirm(50).
    void Confirm(int stake = 10) {
        game->Tap("确认报点");
        game->WaitFor(fmt::format("已记下 {}", stake), 1);
        game->Wait(0.2);
    }
    /// Hands the turn back, so that the next guess is on red again.
    void YellowsTurn() {
        game->Wait(2.5);
        Server().Rearrange(Server().LatestMatch(), {.turn = Seat::Yellow});
        game->Wait(2);
    }
    // Needs the panel in its sum mode, where ten is the sum offered untouched. The rivals' faces
    // make 5 + 4 + 1 = 10.
    void WinSumOfTen() {
        Confirm();
        RivalThrows(Seat::Blue, 5);
        RivalThrows(Seat::Green, 4);
        RivalThrows(Seat::Red, 1);
        game->WaitFor("猜中总和", 2);
    }
    /// A press that lasts for several polls.
    void PressSlowly(std::string_view key) {
        // Aimed once, so that the release goes to the point of the press even if the layout
        // changes in between.
        const Vec2 point = game->Aim(key);
        game->Touch(PointerEvent::Action::Down, 1, point);
        game->Wait(1.5);
        game->Touch(PointerEvent::Action::Up, 1, point);
        game->Frames(3);
    }
};

TEST_F(GuessPlayTest, AWonFaceBuysACardThatTakesAPlaneOff) {
    SitDown();
    Begin();
    Snap("guess-panel");
    const int before = SignIn::balance;
    game->Tap("点4");
    Confirm();
    EXPECT_EQ(SignIn::balance, before - 10);
    EXPECT_EQ(Panel().PendingFace(Seat::Red), 4);
    EXPECT_THAT(Robot::Texts(), Contains("猜"));
    Snap("guess-pending");

    RivalThrows(Seat::Red, 4);
    game->WaitFor("还剩 15 秒", 1);
    EXPECT_TRUE(Panel().Winning(Seat::Red));
    // The stake of 10 went on confirming, and a hit at 1:4 returns 50: before - 10 + 50 = before +
    // 40.
    EXPECT_EQ(SignIn::balance, before + 40);
    game->WaitFor("还剩 12 秒", 4);
    EXPECT_FALSE(Robot::Shows("中了！")) << "later polls do not report it again";
    Snap("guess-face-offer");

    Server().QueueCards({"免六"});
    game->Tap("摸一张技能");
    game->WaitFor("无需掷出 6 点即可起飞");
    EXPECT_TRUE(Panel().Owner().FindDeep("技能图标"));
    Snap("guess-drawn");
    game->Tap("指定");
    Snap("guess-picker");
    game->Tap("第2架");
    game->WaitFor("已装备");
    EXPECT_TRUE(Robot::Shows("给了第2架"));
    game->Tap("关闭");

    YellowsTurn();
    // Without the card a plane would need a 6 to take off. Captions count from 1 and Pick from 0,
    // so 第2架 is Pick(1).
    Throw(3);
    Pick(1);
    EXPECT_TRUE(game->WaitUntil(
        10, [&] { return Rival(Seat::Blue).Room()["planes"][1].As<PlaneState>().zone == Zone::Track; }));
}

TEST_F(GuessPlayTest, OnlyTheFirstThrowOfATurnCountsAndPracticeGivesNoCards) {
    SitDown(Board::Classic, 0);
    Begin();
    // Nothing was chosen, so the guess is on face 3. The turn's first throw, a 6, loses it, and
    // the 3 that follows must not win it.
    Confirm();
    RivalThrows(Seat::Red, 6);
    Rival(Seat::Red).Play();
    RivalThrows(Seat::Red, 3);
    Rival(Seat::Red).Play();
    EXPECT_FALSE(game->WaitUntil(6, [] { return Robot::Shows("中了"); }));
    EXPECT_FALSE(Panel().PendingFace(Seat::Red));

    YellowsTurn();
    Confirm();
    RivalThrows(Seat::Red, 3);
    game->WaitFor("练习房不能换技能", 1);
    game->Wait(0.2);
    EXPECT_TRUE(Robot::Shows("中了！第一颗 3"));
    Snap("guess-flash");
}

TEST_F(GuessPlayTest, AWonSumDrawsSeveralCardsOrLapses) {
    SitDown();
    Begin();
    // The mode key names the present mode, and a tap moves on to the next: face, parity, sum, and
    // then face again.
    game->Tap("报点数");
    Snap("guess-parity");
    game->Tap("报单双");
    Snap("guess-sums");
    WinSumOfTen();
    game->Wait(2);
    Snap("guess-sum-offer");
    for (const VisibleLabel& shown : Ui::VisibleLabels()) EXPECT_FALSE(shown.label->Truncated()) << shown.text;
    game->Tap("不拿积分，摸 2～3 张");
    game->WaitFor("不拿积分，摸到了");
    EXPECT_TRUE(Robot::Shows("共 2 张") || Robot::Shows("共 3 张"));
    game->Tap("关闭");

    YellowsTurn();
    WinSumOfTen();
    game->WaitFor("留下积分", 15.1);
    EXPECT_FALSE(Robot::Shows("猜中总和"));
}

TEST_F(GuessPlayTest, AWinDuringADrawKeepsItsOwnCard) {
    SitDown();
    Begin();
    // Ten on the other three seats, and then, while blue is to throw, a 3 on yellow.
    game->Tap("报点数");
    game->Tap("报单双");
    Confirm();
    Throw(2);
    game->Wait(3);
    game->Tap("报总和");
    game->Tap("点3");
    Confirm();
    RivalThrows(Seat::Blue, 5);
    RivalThrows(Seat::Green, 4);
    RivalThrows(Seat::Red, 1);
    game->WaitFor("猜中总和", 2);

    // From here on the draw waits at a line of its own until the face guess on yellow's next throw has won.
    BadLine line{Server().Port(), 1};
    ServerAddress::SetBase(line.Origin());
    // The former hook is copied into step, since calling game->beforeFrame from in here would call
    // this lambda again. While a request is held, the server's clock is moved on directly, 0.05 s
    // being 50,000,000 ns, so the match goes on around the waiting draw.
    game->beforeFrame = [&, step = game->beforeFrame](double seconds) {
        line.Pump();
        if (line.holdRequests.empty()) return step(seconds);
        Server().Advance(std::chrono::nanoseconds{std::llround(seconds * 1e9)});
        return seconds;
    };
    line.holdRequests = "/skill";
    game->Tap("拿积分，再摸一张");
    Throw(3);
    game->WaitFor("猜中了。拿 1:4", 2);
    game->Wait(1.5);
    // The newer offer keeps its own time: of its 15 s about 13.5 are left, shown as 14.
    EXPECT_TRUE(Robot::Shows("还剩 14 秒"));

    // Queued before the hold is lifted, so that the waiting draw finds this card when it gets
    // through.
    Server().QueueCards({"护航"});
    line.holdRequests.clear();
    game->WaitFor("拿了积分，摸到了护航", 2);
    EXPECT_TRUE(Robot::Shows("猜中了。拿 1:4"));
    Snap("guess-draw-overtaken");
    game->Tap("摸一张技能");
    game->WaitFor("共 2 张", 2);
    EXPECT_TRUE(Robot::Shows("护航"));
}

TEST_F(GuessPlayTest, ATypedStakeIsSentOnlyWithinItsBoundsAndOnlyOnce) {
    SitDown();
    Begin();
    const int before = SignIn::balance;
    // The bounds themselves are allowed: nothing, 4 and 501 are refused, while 500 leaves the loop
    // unconfirmed for the double tap below.
    for (const char* stake : {"", "4", "501", "500"}) {
        game->Tap("注10");
        game->Tap("自定义");
        game->Type(stake);
        Snap(fmt::format("guess-stake-{}", stake));
        if (stake == std::string_view{"500"}) break;
        game->Tap("确认报点");
        game->Wait(0.2);
        EXPECT_TRUE(Robot::Shows("最少 5，最多 500"));
    }
    // The second tap must not place a second bet: the balance falls by 500, not by 1000.
    game->Tap("确认报点");
    game->Tap("确认报点");
    game->Wait(1);
    EXPECT_TRUE(Robot::Shows("已记下 500"));
    EXPECT_EQ(SignIn::balance, before - 500);
}

TEST_F(GuessPlayTest, TheHistoryAgreesWithTheBalanceAndTheResultsAndARematchTakesBets) {
    SitDown();
    Begin();
    const int before = SignIn::balance;
    for (const char* face : {"点1", "点2", "点3", "点4", "点5", "点6"}) {
        game->Tap(face);
        Confirm();
    }
    game->Tap("报点数");
    Confirm();
    RivalThrows(Seat::Red, 5);
    game->WaitFor("拿 1:4");
    game->Tap("拿 1:4");
    // Seven stakes of 10 cost 70. The 5 pays 50 for its face and 20 for being odd, so the balance
    // is back where it began.
    EXPECT_EQ(SignIn::balance, before - 70 + 50 + 20);

    TapSetting("报点明细");
    game->WaitFor("共 7 笔");
    Snap("guess-history");
    // The history shows net results: 20 - 10 = +10 for parity, 50 - 10 = +40 for the face.
    EXPECT_THAT(Robot::Texts(), IsSupersetOf({"A0007", "+10", "+40", "-10"}));
    EXPECT_FALSE(Robot::Shows("A0002"));
    game->Drag({640, 150}, {640, 500});
    EXPECT_TRUE(Robot::Shows("A0002"));
    game->Tap("单号");
    game->Type("A0005");
    game->Tap("查询");
    game->WaitFor("共 1 笔");
    EXPECT_THAT(Robot::Texts(), Contains("+40"));
    game->Tap("关闭");

    Finish();
    EXPECT_TRUE(Robot::Shows("用了 70，留下加分 70"));
    Rematch();
    game->Tap("注50");
    // The parity mode chosen before the rematch still holds, so a 1 wins as odd.
    Confirm(50);
    RivalThrows(Seat::Red, 1);
    game->WaitFor("中了！单", 1);
}

TEST_F(GuessPlayTest, TheToolRowKeepsItsPlaceThroughFoldingAndResizing) {
    SitDown();
    Begin();
    const auto expectInRow = [&] {
        const Vec2 middle = UiRect::Of(*Scene::Find("对局按钮")).ScreenRect().Center();
        EXPECT_LT(Length(game->Aim("语音键") - middle), 1);
    };
    expectInRow();
    game->Tap("收起侧栏");
    game->Frames(2);
    EXPECT_FALSE(Robot::Shows("语音") || Robot::Shows("确认报点"));
    Snap("guess-folded");

    for (const Vec2i& size : {Vec2i{2000, 900}, Vec2i{1024, 768}}) {
        game->Resize(size.x, size.y);
        // One key both folds and unfolds the side bar, so it is tapped only while the row is
        // hidden; otherwise the tap would hide it.
        if (!Robot::Shows("语音")) game->Tap("收起侧栏");
        game->Frames(2);
        expectInRow();
        Snap(fmt::format("guess-{}", size.x));
    }
}

TEST_F(GuessPlayTest, ALeagueRoomShowsItsCardInstead) {
    BeginLeague();
    game->Wait(1);
    Snap("guess-league");
    EXPECT_TRUE(Robot::Shows("本局名次分"));
    EXPECT_FALSE(Robot::Shows("确认报点"));
    EXPECT_TRUE(Robot::Shows("语音"));
    game->Tap("设置");
    Snap("guess-league-settings");
    EXPECT_FALSE(Robot::Shows("报点明细"));
    EXPECT_FALSE(Panel().BagTarget()->Owner().ActiveInHierarchy());
}

// The parameter, true for the India board, comes through WithParamInterface because TestWithParam
// would bring in testing::Test a second time beside the one from GuessPlayTest.
class PackPlayTest : public GuessPlayTest, public testing::WithParamInterface<bool> {};

TEST_P(PackPlayTest, ASlowPressWorksWhilePollsRunAndFullAndFinishedPiecesSaySo) {
    const bool india = GetParam();
    const auto snap = [&](std::string_view name) {
        Snap(fmt::format("guess-{}-{}", india ? "india" : "classic", name));
    };
    SitDown(india ? Board::India : Board::Classic);
    // Piece 0 carries three cards and so is full, piece 1 has arrived, and 稳进 is on no piece,
    // which leaves it to be given to the fourth piece below.
    Begin({.pieces = {{1, {.zone = Zone::Home}}},
           .cards = {{0, "防打回", 0}, {0, "反打", 0}, {0, "追打", 0}, {0, "借风", 1}, {0, "稳进"}}});
    game->Tap("设置");
    snap("settings");
    game->Tap("背包");
    EXPECT_THAT(Robot::Texts(), IsSupersetOf({"共 5 张", "已到达", "1 / 2"}));
    EXPECT_TRUE(Robot::Shows(india ? "印度棋没有飞海" : "飞过海后"));
    snap("pack");

    PressSlowly("下一页");
    PressSlowly("指定");
    EXPECT_THAT(Robot::Texts(), IsSupersetOf({india ? "选择小象" : "选择飞机", "已满", "已到达", "0 / 3"}));
    snap("picker");
    PressSlowly(india ? "第4枚" : "第4架");
    EXPECT_THAT(Robot::Texts(), IsSupersetOf({"2 / 2", "已装备", india ? "给了第4枚" : "给了第4架"}));
}

INSTANTIATE_TEST_SUITE_P(BothBoards, PackPlayTest, testing::Bool(),
                         [](const auto& india) { return india.param ? "India" : "Classic"; });

}  // namespace
}  // namespace ludo
