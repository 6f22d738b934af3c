/*
 * Tours the game's screens in one language after another and proofreads the labels visible on
 * each. The Tour methods make up a single session: each begins where the one before it ended, so
 * they cannot be reordered or run alone. They reach the screens through Look, Visit and Watch,
 * which hand over to Proofread; its faults are not fatal, so one run gathers them from the whole
 * tour. Most keys and awaited lines are named by their Chinese source text, whatever language is
 * shown.
 */
#include <set>
#include <span>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "lobby/league_view.h"
#include "look/lang_pick.h"
#include "look/ludo_lang.h"
#include "look/translation_table.h"
#include "panel/rule_chapters.h"
#include "play/table_play.h"

namespace ludo {
namespace {

/// Plays through every screen after a change of language, and proofreads whatever is displayed.
class LanguageTour : public TablePlay, public testing::WithParamInterface<std::string_view> {
protected:
    /// The language outlives the game.
    ~LanguageTour() override { LudoLang::Choose(LudoLang::SourceCode); }

    /// Lets the screen settle, and reads it.
    void Look(std::string_view screen) {
        game->Frames(3);
        Snap(fmt::format("{}-{}", GetParam(), screen));
        Proofread(screen);
    }
    void Visit(std::string_view key, std::string_view screen) {
        game->Tap(key);
        Look(screen);
    }
    /// Reads every frame, for the lines that come and go.
    void Watch(std::string_view screen, double seconds) {
        // The predicate proofreads and then yields false, so the wait runs its full time, and
        // running out is the expected result.
        EXPECT_FALSE(game->WaitUntil(seconds, [&] { return Proofread(screen), false; }));
    }

    void ReadRules(std::string_view screen, const RuleChapters& chapters) {
        game->Tap("规则");
        int number = 0;
        for (const RuleChapter& chapter : chapters) Visit(chapter.title, fmt::format("{}-{}", screen, ++number));
        game->Tap("关闭");
    }

    void TourHome();
    void TourAccount();
    void TourInvitation();
    void TourHall();
    void TourClassicMatch();
    void TourGuesses();
    void TourResults();
    void TourIndiaMatch();
    void TourSignIn();

private:
    void Proofread(std::string_view screen) {
        const std::vector<VisibleLabel> labels = Ui::VisibleLabels();
        for (const auto& [label, text, rect] : labels) {
            const auto check = [&](bool sound, std::string_view fault) {
                // Only a faulty text enters the set, and a text already there is passed over. Each
                // is thus reported once, with the first fault found, however many screens or
                // frames show it.
                if (sound || !reported.insert(text).second) return;
                ADD_FAILURE() << screen << ": \"" << text << "\" " << fault;
            };
            // The language list shows each language under its own name, so Han characters are
            // right there in any language.
            const bool endonym = std::ranges::count(LudoLang::Languages, text, &LudoLang::Language::endonym) > 0;
            check(LudoLang::Chinese() || endonym || !HasHan(text), "is not translated");
            check(!label->HasMissingGlyph(), "lacks a glyph");
            check(!label->Truncated(), "is cut off");
            const Neighbours beside = NeighboursOf(*label, labels);
            // With no comparable key beside it, largest is 0 and any size above 0 passes. Beside a
            // caption fitted to 20 the limit is 14: 15 passes and 14 does not.
            check(label->FittedSize() > SmallestShare * beside.largest,
                  fmt::format("is fitted to {} beside keys of {}", label->FittedSize(), beside.largest));
            // More than one line is accepted when there are no such keys, when one of them wraps
            // too, or when the caption is no smaller than the largest of them.
            check(label->LineCount() <= 1 || !beside.oneLine || label->FittedSize() >= beside.largest,
                  fmt::format("wraps onto {} lines at {} beside keys of one line at {}", label->LineCount(),
                              label->FittedSize(), beside.largest));
        }
    }

    /// A caption shrunk to fit may be smaller than those of the keys beside it, but not by this much or more.
    static constexpr double SmallestShare = 0.7;

    /// The key whose caption the label is: a plate that can be tapped, and not much taller than its text.
    static const Object* KeyOf(const Label& label) {
        // Only the direct parent counts as the key. At a font size of 20 its plate may be up to 60
        // high; anything taller is taken for a panel rather than a key.
        const Object* key = label.Owner().Parent();
        if (!key || !key->Get<Button>()) return nullptr;
        const UiRect* plate = key->Get<UiRect>();
        return plate && plate->Local().height <= 3 * label.FontSize() ? key : nullptr;
    }
    /// Keys side by side in one row on screen, of about one height.
    static bool SideBySide(const Object& key, const Object& other) {
        const std::optional<Rect> a = Ui::VisibleRect(key), b = Ui::VisibleRect(other);
        if (!a || !b) return false;
        const float height = a->height;
        // For a key 50 high, both the centres and the heights must differ by less than 10.
        return std::abs(a->Center().y - b->Center().y) < 0.2f * height &&
               std::abs(a->height - b->height) < 0.2f * height;
    }
    /// Of the captions of the keys beside the label's own that were given about its size: the largest size that one is
    /// fitted to, and whether each shows one line (false when there are none).
    struct Neighbours {
        int largest = 0;
        bool oneLine = false;
    };
    static Neighbours NeighboursOf(const Label& label, std::span<const VisibleLabel> labels) {
        const Object* key = KeyOf(label);
        Neighbours found;
        bool seen = false, wrapped = false;
        for (const VisibleLabel& other : labels) {
            const Object* otherKey = KeyOf(*other.label);
            // Skipping the label's own key also leaves out the label itself, which is in the list
            // too.
            if (!key || !otherKey || otherKey == key || !SideBySide(*key, *otherKey)) continue;
            // Compares the sizes asked for, not the fitted ones, or a caption that shrank would
            // drop out of its own check. The bounds are reciprocal, so both sides agree: beside
            // 20, a 24 counts (1.2) and a 25 does not (1.25).
            const double given = double(other.label->FontSize()) / label.FontSize();
            if (given <= 0.8 || given >= 1.25) continue;
            found.largest = std::max(found.largest, other.label->FittedSize());
            seen = true;
            wrapped = wrapped || other.label->LineCount() > 1;
        }
        found.oneLine = seen && !wrapped;
        return found;
    }

    std::set<std::string> reported;
};

void LanguageTour::TourHome() {
    Look("home");
    // Phones are wider than the window, and there a caption of two words may take two lines at full size, which the
    // proofreading lets pass: the home bar's keys show one line each on the common ones.
    for (const auto [width, height] : {std::pair{1560, 720}, {2340, 1080}}) {
        game->Resize(width, height);
        game->Frames(3);
        for (const char* key : {"邀请", "语言", "规则", "我的"}) {
            const Label& caption = *Scene::Find("云港顶栏")->Find(key)->Find("字")->Get<Label>();
            EXPECT_EQ(caption.LineCount(), 1) << key << " at " << width << "x" << height << ": " << caption.Text();
        }
    }
    // Back to the configured window, so that the screens after this are read at the usual size.
    game->Resize(options.window.width, options.window.height);
    game->Frames(3);
    Visit("语言", "languages");
    // Closed directly instead of through a key of the list, so the language under test stays
    // chosen.
    LudoLangPick::Close();
    game->Frames();
    ReadRules("rules", ClassicChapters());

    game->Tap(CupTitle());
    game->WaitFor(CupText("同意规则并免费报名", "Agree & join free"));
    Look("league");
    game->Tap(CupText("返回", "Back"));
}

void LanguageTour::TourAccount() {
    Visit("我的", "profile");
    Visit("意见反馈", "feedback");
    game->Tap("返回");
    Visit("设置登录密码", "binding");
    game->Tap("返回");
    Visit("切换账号", "forget-guest");
    game->Tap("取消");
    Visit("注销账号", "delete-account");
    game->Tap("取消");
}

void LanguageTour::TourInvitation() {
    Visit("邀请", "invite");
    game->Tap("飞行棋");
    game->WaitFor("发给好友");
    Look("link");
    Visit("复制链接", "own-room");
    // Visiting the link's screen has left the player in a room; it is dissolved so that the hall
    // can be seen empty.
    game->Tap("解散");
    game->WaitFor("还没有房间");
    Look("empty-hall");
}

void LanguageTour::TourHall() {
    // The host is a local, so it lasts as long as this part of the tour needs its room.
    ScriptedPlayer host(Server().Port());
    host.Host("飞行棋", Seat::Red, 20, "0042");
    game->WaitFor("积分 20/场");
    game->WaitFor("1 / 4");
    Look("hall");
    Visit("进入", "code");
    game->Tap("每场");
    // Differs from the host's 0042 and brings up the refusal; entering again with nothing typed
    // brings up the request for a code.
    game->Type("1111");
    game->Tap("进入");
    game->WaitFor("房间密码不对");
    Look("wrong-code");
    game->Tap("重新输入");
    game->Tap("进入");
    game->WaitFor("这个房间要密码");
    Look("code-needed");
    game->Tap("重新输入");
    game->Tap("取消");
    Visit("创建房间", "new-room");
    game->Tap("取消");
}

void LanguageTour::TourClassicMatch() {
    SeatAll(100);
    Look("waiting-room");
    // Set after everyone is seated but before they are ready, as the match begins from it. Piece 0
    // is full with three cards and piece 1 has arrived, so the picker shows those states beside
    // the third plane, which gets the spare card.
    Server().SetOpening({.pieces = {{1, {.zone = Zone::Home}}},
                         .cards = {{0, "防打回", 0}, {0, "反打", 0}, {0, "再跳", 0}, {0, "稳进"}}});
    ReadyAll();
    game->WaitFor("转动镜头");
    Look("guide");
    AwaitBoard();
    Throw(6);
    Pick(2);
    Watch("match", 2);
    Look("match");

    Visit("设置", "settings");
    Visit("背包", "backpack");
    Visit("指定", "pick-plane");
    game->Tap("第3架");
    game->WaitFor("给了第3架");
    Look("equipped");
    game->Tap("关闭");

    game->Tap("语音键");
    Look("voice");
    game->Wait(3);
}

void LanguageTour::TourGuesses() {
    // The mode key names the present mode, so each round confirms a guess and then moves on: face
    // 3, odd and a sum of ten are placed in turn.
    for (const auto& [mode, screen] : {std::pair{"报点数", "parity"}, {"报单双", "sum"}, {"报总和", "guessed"}}) {
        game->Tap("确认报点");
        game->Wait(0.3);
        Visit(mode, screen);
    }
    // The 3 wins both the face and the parity guess; with the 5 and the 2 that follow it makes the
    // ten of the third.
    RivalThrows(Seat::Red, 3);
    game->WaitFor("摸一张技能");
    Watch("offer", 1);
    Look("offer");
    game->Tap("摸一张技能");
    game->WaitFor("摸到了");
    Look("drawn");
    game->Tap("关闭");

    RivalThrows(Seat::Blue, 5);
    RivalThrows(Seat::Green, 2);
    game->WaitFor("猜中总和");
    Watch("sum-offer", 1);
    Look("sum-offer");
    game->Tap("不拿积分，摸 2～3 张");
    game->WaitFor("摸到了");
    Look("drawn-several");
    game->Tap("关闭");

    TapSetting("报点明细");
    game->WaitFor("共 3 笔");
    Look("history");
    game->Tap("关闭");
}

void LanguageTour::TourResults() {
    Finish();
    Look("results");
    const Object& popup = *Scene::Find("输赢");
    // value() throws when the pilot is not visible, so the overlap check below cannot pass for
    // want of a picture.
    const Rect pilot = Ui::VisibleRect(*popup.FindDeep("飞行员")).value();
    for (const auto& [label, text, rect] : Ui::VisibleLabels()) {
        if (label->Owner().IsUnder(popup)) EXPECT_TRUE(rect.Intersection(pilot).Empty()) << text;
    }
    game->Drag({400, 200}, {400, 700}, 0.2);
    Look("standings");
    Visit("关闭", "rematch");
    TapSetting("返回房间");
    game->WaitFor("上局");
    Look("room-after");
    game->Tap("返回大厅");
    game->WaitFor("返回选游戏");
    game->Tap("返回选游戏");
}

void LanguageTour::TourIndiaMatch() {
    // Replaces the opening of the classic match, whose pieces and cards would not leave the
    // backpack empty.
    Server().SetOpening({.turn = Seat::Yellow});
    StartPractice(Board::India);
    Look("india");
    ReadRules("india-rules", IndiaChapters());
    TapSetting("背包");
    Look("empty-backpack");
    game->Tap("关闭");

    game->Tap("确认报点");
    game->WaitFor("已记下");
    Look("india-guessed");

    // Fixed dice let the automatic play begin alike in each language. With frames of 0.1 s, the 20
    // s below are read about 200 times.
    Server().QueueDice({6, 3, 2, 6, 4, 6, 6, 6});
    game->Tap("自动");
    game->frameSeconds = 0.1;
    Watch("india", 20);
    Look("india-under-way");
}

void LanguageTour::TourSignIn() {
    // Signing out comes last, because the other parts need the account.
    TapSetting("退出");
    game->WaitFor("没有账号？注册");
    game->Wait(5);
    Look("sign-in");
    Visit("没有账号？注册", "sign-up");
    Visit("注册并登录", "notice");
}

TEST_P(LanguageTour, ShowsEveryTextTranslatedAndWhole) {
    LaunchWithRivals();
    // Chosen only after the launch, so the texts have to change in a game that is already running.
    LudoLang::Choose(GetParam());
    TourHome();
    TourAccount();
    TourInvitation();
    TourHall();
    TourClassicMatch();
    TourGuesses();
    TourResults();
    TourIndiaMatch();
    TourSignIn();
}

// Runs the tour once for each language. GoogleTest allows only letters, digits and underscores in
// these names, so hyphens are dropped: a code like xx-YY becomes xxYY.
INSTANTIATE_TEST_SUITE_P(Each, LanguageTour, testing::ValuesIn([] {
                             std::vector<std::string_view> codes;
                             for (const auto& language : LudoLang::Languages) codes.push_back(language.code);
                             return codes;
                         }()),
                         [](const auto& code) { return ReplaceAll(std::string{code.param}, "-", ""); });

}  // namespace
}  // namespace ludo
