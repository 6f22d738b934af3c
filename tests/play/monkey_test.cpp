/*
 * Lets a seeded monkey act on the real game while scripted rivals host, join, queue, leave and win
 * around it. After each action the screens in view are counted, and every eighth action stirs the
 * rivals. A player who stays signed out too long is replaced by a new one on a new profile. With
 * LUDO_MONKEY_ACTIONS set above zero, one long run must meet every screen; otherwise a short run
 * visits both boards and asks only that nothing fails.
 */
#include "mischief/monkey.h"

#include <set>

#include <fmt/ranges.h>

#include "engine/net/json.h"
#include "lobby/room_records.h"
#include "look/ludo_lang.h"
#include "play/room_play.h"
#include "session/current_room.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

/// An object of each screen and sheet.
const std::set<std::string> Screens{"登录画布", "账号弹窗", "选头像卡", "注销账号", "语言单",    "房间头",
                                    "口令层",   "邀请层",   "等待头",   "返回房间", "印度界面",  "规则卡",
                                    "对局设置", "背包面板", "明细卡",   "输赢",     "转镜头引导"};

// Text that is not a number becomes 0 through atoi, which for the number of actions means the
// short run.
int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// A monkey at the real game, in a world where others host, join, leave and win.
class MonkeyPlay : public RoomPlay {
protected:
    void Play(int actions) {
        Monkey monkey(*game, game->GetEngine(), seed);
        // The answers satisfy the labels they belong to: "bananas" has 7 letters where at least 6
        // are asked, both password fields get the same word, and "1234" fits 4 to 8 digits.
        monkey.answers = {{"邮箱或账号", "bongo"},      {"用户名", "bongo"},           {"手机号", "13800138000"},
                          {"密码", "bananas"},          {"再输入一次密码", "bananas"}, {"邮箱", "bongo@example.org"},
                          {"密码，至少6位", "bananas"}, {"再输一次密码", "bananas"},   {"4到8位数字", "1234"}};
        monkey.shunned = {"设置",     "返回房间", "返回大厅", "返回选游戏", "离开", "解散", "退出", "注销",
                          "切换账号", "注销账号", "确认注销", "我的",       "P",    "语言", "邀请", "规则"};
        for (int action = 0; action < actions && !HasFailure(); ++action) {
            // Puts the action and the seed into a failure's message, so that the run can be
            // repeated with LUDO_MONKEY_SEED.
            SCOPED_TRACE(fmt::format("action {} of seed {}", action, seed));
            monkey.Act();
            NoteScreens();
            if (action % 8 == 0) StirWorld();
            // Counts actions in a row without a sign-in; one signed-in action sets it back to 0,
            // and the 151st without one brings a new player.
            signedOutFor = SignIn::signedIn ? 0 : signedOutFor + 1;
            if (signedOutFor > 150) StartAsNewPlayer();
        }
        Log::Info("Actions on each screen: {}\nTaps on each key: {}", seen, monkey.tapped);
    }

    // The order matters: the rivals go before the launch closes the server they talk to, and new
    // ones need the new server's port. The frame length belongs to the game object, so it is set
    // again after each launch, and the seed replaces the one that Launch gave.
    void StartAsNewPlayer() {
        options.profile = profile.Path() / std::to_string(++players);
        rivals.clear();
        LaunchToHome();
        Server().Seed(seed + players);
        game->frameSeconds = 0.1;
        for (int i = 1; i < SeatCount; ++i) AddRival();
    }

    // Must stay declared above `random`, which is initialised from it.
    const int seed = Setting("LUDO_MONKEY_SEED", 1);
    std::map<std::string, int> seen;

private:
    void NoteScreens() {
        for (Object* root : Scene::Roots()) {
            root->Walk([&](Object& each) {
                if (Screens.contains(each.Name()) && each.ActiveInHierarchy()) ++seen[each.Name()];
            });
        }
        // Only logged: Screens has no such entry, so the long run does not demand it.
        if (CurrentRoom::LeaguePlaying()) ++seen["league match"];
    }

    /// The rivals try things whether or not they make sense; the server refuses what does not.
    void StirWorld() {
        // One draw from 0 to 39 serves all rivals in this round. Lots 0 to 4 add a single deed to
        // the joining or leaving, and 37 to 39 set up a win. Sharing the draw also sends the
        // rivals to the same league game, which a full table needs.
        const int lot = random.Below(40);
        for (ScriptedPlayer& rival : rivals) {
            if (CurrentRoom::id > 0) {
                if (lot < 12 || rival.room == CurrentRoom::id) JoinIn(rival);
            } else if (!rival.LeagueAction("enroll").Ok() || lot < 10) {
                rival.Post(rival.RoomPath("/leave"));
            } else {
                WaitInLeague(rival, lot % 2 ? "ludo" : "india");
            }
        }
        ScriptedPlayer& one = *std::next(rivals.begin(), random.Below(std::ssize(rivals)));
        if (lot == 0) one.Post("/api/rooms", {{"kind", random.Below(2) ? KindLudo : KindIndia}, {"password", "1234"}});
        if (lot == 1) one.Post(one.RoomPath(random.Below(2) ? "/leave" : "/dismiss"));
        if (lot == 2) one.Post(one.RoomPath("/kick"), {{"seat", random.Below(SeatCount)}});
        if (lot == 3) Server().LaunchDrop(Server().LatestMatch(), random.Below(52));
        if (lot == 4) Server().Reply(SignIn::userId, "收到");
        if (lot > 36) WinSoon();
    }

    // The room is noted before the server answers, so a rival that was refused tries again at the
    // next stir. The poll's answer is preferred, and the one to entering is used if polling fails.
    // In a running match the rival plays a second time only if the first attempt did something.
    void JoinIn(ScriptedPlayer& rival) {
        rival.room = CurrentRoom::id;
        const ServerReply entered = rival.Post(rival.RoomPath("/enter"), {{"password", "1234"}});
        const ServerReply polled = rival.Post(rival.RoomPath("/resume"));
        const ServerReply& known = polled.Ok() ? polled : entered;
        if (!known.Ok()) return;

        const RoomDetail room = ParseJson<RoomDetail>(known.body).value();
        rival.seat = room.SeatOf(rival.name).value_or(-1);
        if (room.Running()) {
            if (rival.Play()) rival.Play();
        } else if (room.SeatOf(SignIn::userId)) {
            rival.Post(rival.RoomPath(rival.seat < 0 ? "/sit" : "/ready"), {{"seat", random.Below(SeatCount)}});
        }
    }

    static void WaitInLeague(ScriptedPlayer& rival, std::string_view kind) {
        // Three at one game leave the fourth seat to the monkey.
        rival.LeagueAction("queue", {{"game", kind}});
        const JsonView league = rival.Get("/api/league/current").Json();
        if (!league.Has("Queue") || !league["Queue"].Has("Group")) return;
        rival.LeagueAction("accept",
                           {{"ticket", league["Queue"]["ID"].Text()}, {"group", league["Queue"]["Group"].Text()}});
    }

    // The board decides how long the last lane is, so it is read from the scene. The 1 is queued
    // only when the pieces were really rearranged, or it would be left for some other throw.
    void WinSoon() {
        const auto ending =
            AboutToWin(random.Below(SeatCount), Scene::Find("印度界面") ? Board::India : Board::Classic);
        if (Server().Rearrange(Server().LatestMatch(), ending)) Server().QueueDice({1});
    }

    Random random{seed};
    int signedOutFor = 0;
    int players = 0;
};

TEST_F(MonkeyPlay, NothingItDoesBreaksTheGame) {
    const int actions = Setting("LUDO_MONKEY_ACTIONS", 0);
    StartAsNewPlayer();
    if (actions > 0) {
        Play(actions);
        for (const std::string& screen : Screens) EXPECT_TRUE(seen.contains(screen)) << screen;
        return;
    }
    // The short run is led to each board.
    for (const Board board : {Board::Classic, Board::India}) {
        // The monkey may have changed the language, and StartPractice finds its keys by their
        // Chinese text.
        LudoLang::Choose(LudoLang::SourceCode);
        StartAsNewPlayer();
        StartPractice(board);
        Play(400);
    }
}

}  // namespace
}  // namespace ludo
