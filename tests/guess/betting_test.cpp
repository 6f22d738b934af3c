/*
 * Follows a guess from the panel's request through the polls that bring its result to the skill
 * card that a won face or sum offers. The first two tests drive BetLedger alone, which picks the
 * news out of polled bets; the others tap the real panel against GuessFixture's canned server.
 * Stall and Hold keep a reply out while the test acts, to check that late replies disturb nothing.
 */
#include "engine/core/scope_exit.h"
#include "guess/bet_ledger.h"
#include "guess/guess_fixture.h"
#include "session/current_room.h"
#include "sound_probe/sound_probe.h"

namespace ludo {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

GuessBet FaceBet(int id, std::string_view status, int seat = 0, int face = 1) {
    return {.id = id,
            .kind = std::string{GuessKind::Face},
            .pick = face,
            .targetSeat = seat,
            .status = std::string{status}};
}

TEST(BetLedgerTest, AWinIsNewsOnceAndOnlyIfItCameLater) {
    BetLedger ledger;
    std::vector recent{FaceBet(1, GuessStatus::Won)};
    // The first list sets the baseline: wins already in it are old and give no news.
    EXPECT_THAT(ledger.Take(recent), IsEmpty());

    recent.insert(recent.begin(), {FaceBet(2, GuessStatus::Won), FaceBet(0, GuessStatus::Won), FaceBet(3, "退回")});
    // Four blank bets fill the list up to eight, so bet 4 stands ninth. Bet 2 alone is news: 1 is
    // known, 3 was not won, and a win with id 0 or in ninth place is passed over.
    recent.resize(8);
    recent.push_back(FaceBet(4, GuessStatus::Won));
    EXPECT_THAT(ledger.Take(recent), ElementsAre(Field(&GuessBet::id, 2)));
    EXPECT_THAT(ledger.Take(recent), IsEmpty());
}

TEST(BetLedgerTest, TheNewestOpenGuessOnASeatIsPending) {
    BetLedger ledger;
    ledger.RememberFace(3, 6);
    // On seat 1 bet 3 comes before bet 2, so its face 5 is pending. Face 7 in bet 4 is on no die
    // and leaves seat 2 without a guess.
    ledger.Take(std::vector{FaceBet(3, GuessStatus::Open, 1, 5), FaceBet(2, GuessStatus::Open, 1, 2),
                            FaceBet(1, GuessStatus::Open, 9, 2), FaceBet(4, GuessStatus::Open, 2, 7)});
    EXPECT_EQ(ledger.PendingFace(1), 5);
    for (const int seat : {-1, 0, 2, 3, 4}) EXPECT_FALSE(ledger.PendingFace(seat)) << seat;
}

using BettingTest = GuessFixture;

TEST_F(BettingTest, TheConfirmationShowsWhatWasSent) {
    server.Answer(Bet, R"({"balance":950})");
    // Failing polls from here on keep the fixture's balance of 1000 from coming back over the 950
    // in the bet's reply.
    server.Answer(Poll, "", 500);
    robot.Tap("点5");
    robot.Tap("注50");
    // The bet stays unanswered while another face and stake are picked and confirmed. That second
    // tap must send nothing, and the confirmation must name the 50 that was sent, not the 10 now
    // chosen.
    server.Stall(true);
    robot.Tap("确认报点");
    robot.Tap("点2");
    robot.Tap("注10");
    robot.Tap("确认报点");
    server.Stall(false);

    robot.WaitFor("已记下 50");
    EXPECT_THAT(server.Asked(Bet), ElementsAre("kind=%e7%8c%9c%e7%82%b9&pick=5&stake=50"));
    EXPECT_EQ(guess->PendingFace(2), 5);
    EXPECT_EQ(SignIn::balance, 950);
    robot.Wait(5.1);
    EXPECT_FALSE(Robot::Shows("已记下"));
}

TEST_F(BettingTest, SaysWhyABetWasNotTaken) {
    const std::tuple<std::string, int, std::string> cases[]{
        {" 积分不够\n第二行", 400, "积分不够"},
        {"", 400, "已拒绝"},
        {"<html><body><h1>503 Service Unavailable</h1></body></html>", 503, "服务器正忙，请稍后再试"},
        {"", 200, "没报上"}};
    for (const auto& [body, status, shown] : cases) {
        server.Answer(Bet, body, status);
        robot.Tap("确认报点");
        robot.Frames(2);
        EXPECT_THAT(Robot::Texts(), testing::Contains(shown));
    }
    guess->HoldGuess(true);
    robot.Tap("确认报点");
    EXPECT_TRUE(Robot::Shows("这颗还在掷"));
    EXPECT_THAT(server.Asked(Bet), SizeIs(4));
}

TEST_F(BettingTest, OnlyASumNeedsNoTarget) {
    // Match 8 has no canned reply, so its polls get a 404 and name no seat to guess on.
    guess->Rebind(8, 100);
    robot.Tap("确认报点");
    EXPECT_TRUE(Robot::Shows("等开局再报"));
    robot.Tap("报点数");
    robot.Tap("报单双");
    robot.Tap("和18");
    robot.Tap("确认报点");
    robot.Frames();
    EXPECT_THAT(server.Asked("POST /api/matches/8/guess"), ElementsAre(testing::EndsWith("pick=18&stake=10")));
}

TEST_F(BettingTest, BadAndOvertakenPollsChangeNothing) {
    for (const char* body : {"", "{", R"({"data":{"balance":"none"}})", R"({"data":{"recent":[null]}})"}) {
        server.Answer(Poll, body);
        robot.Wait(0.6);
        EXPECT_EQ(SignIn::balance, 1000) << body;
    }
    server.Answer(Poll, R"({"balance":1})");
    guess->Kick();
    // The reply with balance 1 arrives here, but no frame runs before the second Kick overtakes
    // it. Were it still used, the balance would end at 1.
    WaitForNetwork();
    server.Answer(Poll, "", 500);
    guess->Kick();
    robot.Frames(2);
    EXPECT_EQ(SignIn::balance, 1000);
}

TEST_F(BettingTest, AWinChimesOnceHoweverOftenItIsPolled) {
    engine.Sound().StartCapture();
    Win(1, GuessKind::Parity);
    robot.Wait(4);
    const Signal heard{engine.Sound().StopCapture()};
    EXPECT_GT(heard.Between(0, 1).Peak(), 0.2f);
    EXPECT_LT(heard.End(), 2);
    EXPECT_FALSE(Robot::Shows("还剩")) << "a parity earns no card";
}

TEST_F(BettingTest, ALeagueRoomIsNotPolled) {
    CurrentRoom::id = CurrentRoom::CupBase;
    const ScopeExit leave{[] { CurrentRoom::id = 0; }};
    LudoGuessUI::Attach(canvas.Owner(), 9, 0, 0).Kick();
    robot.Wait(1);
    EXPECT_THAT(server.Asked("GET /api/matches/9/guess"), IsEmpty());
}

TEST_F(BettingTest, ARematchForgetsTheFinishedMatch) {
    Win(1, GuessKind::Face);
    server.Answer(Draw, R"({"data":{"skill":"护航","id":3}})");
    server.Answer("GET /api/matches/8/guess", R"({"recent":[{"id":5,"kind":"猜点","status":"已中"}]})");
    server.Stall(true);
    robot.Tap("摸一张技能");
    // The draw must be on its way for match 7 before Rebind, so that its reply comes back in match
    // 8. The win in match 8's first poll is part of the baseline and makes no offer either.
    AwaitRequest(Draw);
    guess->Rebind(8, 100);
    server.Stall(false);

    robot.Wait(2);
    EXPECT_FALSE(Robot::Shows("摸")) << "no offer, old or new, and no drawn card";
    EXPECT_THAT(server.Asked("GET /api/matches/8/guess"), SizeIs(testing::Gt(2)));
}

TEST_F(BettingTest, AnOfferOutlastsASlowDrawAndShowsItsRefusal) {
    Win(1, GuessKind::Face);
    server.Answer(Draw, "没有可摸的", 400);
    robot.Tap("摸一张技能");
    robot.Frames(3);
    EXPECT_FALSE(Robot::Shows("还剩"));

    Win(2, GuessKind::Sum);
    EXPECT_TRUE(Robot::Shows("还剩 15 秒"));
    Snapshot(robot, "guess-sum-offer");
    server.Stall(true);
    robot.Tap("拿积分，再摸一张");
    // Twenty seconds outlast the offer's 15, yet the card stays while its draw is unanswered. The
    // refusal canned above still stands for this draw.
    robot.Wait(20);
    EXPECT_TRUE(Robot::Shows("猜中总和"));
    server.Stall(false);
    robot.WaitFor("留下积分", 0.1);
}

TEST_F(BettingTest, ADrawAnsweredAfterANewerWinLeavesThatWinsCardAlone) {
    constexpr std::string_view FaceLead = "猜中了。拿 1:4";
    constexpr std::string_view SumLead = "猜中总和";
    const struct {
        const char* choice;
        std::string answer;
        int status;
        std::string_view next, nextLead, told;
    } rounds[]{
        {"摸一张技能", "没有可摸的", 400, GuessKind::Sum, SumLead, "没有可摸的"},
        {"拿积分，再摸一张", R"({"data":{"skill":"护航","id":3}})", 200, GuessKind::Face, FaceLead,
         "拿了积分，摸到了护航"},
    };
    Win(1, GuessKind::Face);
    int bet = 1;
    for (const auto& round : rounds) {
        server.Hold(Draw, true);
        // In the second round the first round's draw is already on record, so the count has to
        // grow; AwaitRequest would be content with the old one.
        const std::size_t drawsBefore = server.Asked(Draw).size();
        robot.Tap(round.choice);
        ASSERT_TRUE(StepUntil([&] { return server.Asked(Draw).size() > drawsBefore; }));
        server.Answer(Poll, fmt::format(R"({{"recent":[{{"id":{},"kind":"{}","pick":11,"status":"已中"}}]}})", ++bet,
                                        round.next));
        guess->Kick();
        ASSERT_TRUE(StepUntil([&] { return Robot::Shows(round.nextLead); })) << round.next;
        robot.Wait(1.5);
        // After 1.5 s of 15 there are 13.5 left, shown rounded up as 14. The check after the
        // draw's reply wants 14 again, where a countdown started afresh would show 15.
        EXPECT_TRUE(Robot::Shows("还剩 14 秒")) << "the new card counts down while the old draw is out";

        // A held route takes the answer that stands at its release, so this has to come before
        // Hold lets go.
        server.Answer(Draw, round.answer, round.status);
        server.Hold(Draw, false);
        ASSERT_TRUE(StepUntil([&] { return Robot::Shows(round.told); }));
        robot.Frames();
        EXPECT_TRUE(Robot::Shows(round.nextLead)) << round.choice;
        EXPECT_TRUE(Robot::Shows("还剩 14 秒")) << round.choice;
    }
    Snapshot(robot, "guess-card-kept");
    robot.Tap("拿 1:4");
    EXPECT_FALSE(Robot::Shows("还剩"));
}

TEST_F(BettingTest, TheHistoryShowsOnlyItsLatestAnswer) {
    server.Answer("GET /api/me/guess", R"({"rows":[{"slip":"A0002","atText":"2024-05-01 12:30:00","stake":10,
        "betText":"猜黄单","drawText":"掷出 3","status":"已中","payout":20,"net":10},{"slip":"A0001","net":-5}]})");
    server.Answer("GET /api/me/guess?q=B%261", R"({"data":{"rows":[]}})");
    robot.Tap("报点明细");
    robot.WaitFor("共 2 笔");
    EXPECT_THAT(Robot::Texts(),
                testing::IsSupersetOf({"2024-05-01\n12:30:00", "猜", "单", "第一颗 3", "+10", "—", "-5"}));

    // The plain query and the one for B&1 are both out when the stall ends. In whatever order the
    // replies come, the rows of the earlier query must not replace the answer to the later.
    server.Stall(true);
    robot.Tap("查询");
    robot.Tap("单号");
    robot.Type(" B&1 ");
    robot.Press(Key::Enter);
    server.Stall(false);
    robot.Wait(0.2);
    EXPECT_TRUE(Robot::Shows("没有这张单"));
    EXPECT_FALSE(Robot::Shows("A0002"));

    server.Answer("GET /api/me/guess?q=B%261", "<html>");
    robot.Tap("查询");
    robot.WaitFor("查询失败");
    Snapshot(robot, "guess-history-failed");
}

}  // namespace
}  // namespace ludo
