/*
 * Draws one state of the league as a panel of labels and keys, from the record and the mood alone;
 * it keeps no state, so a change shows when the page draws again. The heading comes first, and
 * without a schedule or a sign-in a notice ends the drawing there. Otherwise two game columns, a
 * row of actions and a footer follow. Taps go back to the page through CupCommands, and the keys
 * bound to it do nothing while it is busy.
 */
#include "lobby/league_view.h"

#include <fmt/format.h>

#include "audio/ludo_sfx.h"
#include "engine/canvas/mask.h"
#include "lobby/lobby_widgets.h"
#include "lobby/room_records.h"
#include "look/glaze.h"
#include "look/ludo_lang.h"
#include "look/riziviraz.h"

namespace ludo {
namespace {

constexpr Color GoldInk{1, 0.82f, 0.41f};
constexpr int SmallestText = 10;

// The band shared by the main actions. Places are fractions of the panel, given as left, bottom,
// right and top, with 0 at the bottom.
constexpr Place ActionSlot(float left, float right) {
    return Place::Box(left, 0.235f, right, 0.35f);
}

/// Draws the panel part by part.
struct CupPanel {
    Image& panel;
    const CupInfo& info;
    CupMood mood;
    // The panel object is gone once DrawCup returns, so the keys must hold the address of the
    // commands and not of this object. The commands must outlive the keys.
    CupCommands& commands;

    void Key(std::string_view title, const Place& place, CupKey kind, void (CupCommands::*command)()) const {
        CupButton(panel, title, place, kind, std::bind_front(command, &commands),
                  std::bind_front(&CupCommands::Busy, &commands));
    }

    void Key(std::string_view title, const Place& place, CupKey kind, std::string action, Form fields = {}) const {
        // The action and its fields are moved into the key, so a later tap sends the values that
        // were drawn.
        CupButton(panel, title, place, kind,
                  std::bind_front(&CupCommands::Send, &commands, std::move(action), std::move(fields)),
                  std::bind_front(&CupCommands::Busy, &commands));
    }

    void Head() const {
        CupLabel(panel, info.season + "  " + info.title.value_or(CupTitle()), Place::Box(0.17f, 0.84f, 0.83f, 0.97f),
                 54, GoldInk);
        // A queued player gets no way back here and has to cancel first.
        if (info.Queued()) return;
        Key(CupText("返回", "Back"), Place::Box(0.03f, 0.86f, 0.15f, 0.95f), CupKey::Plain, &CupCommands::Back);
    }

    // The kind serves twice, as the choice of picture and as the Chinese caption. A column is 0.44
    // wide, so those at 0.045 and 0.515 leave 0.03 between them and equal margins outside.
    void Column(float x, std::string_view kind, std::string_view english, std::string_view game,
                const CupScore& score) const {
        const auto band = [x](float bottom, float top) { return Place::Box(x, bottom, x + 0.44f, top); };
        Image& window = Kit::Plate(panel, "League window", band(0.455f, 0.74f), Riziviraz::Panel());
        window.Owner().Add<ShapeMask>();
        LobbyKit::GamePicture(window, "League art", Place::Fill(), kind);
        CupLabel(panel,
                 fmt::format("{}   {}/8   ·   {}   ·   #{}", CupText(kind, english), score.used, CupPoints(score.units),
                             score.rank >= 1 ? std::to_string(score.rank) : "—"),
                 band(0.36f, 0.45f), 33, GoldInk);
        // This key lies in the band of ActionRow. They do not collide, because CanQueue asks for a
        // player who has joined, in an open phase, with no ticket and no match, and ActionRow
        // draws nothing in that case.
        if (info.CanQueue(score)) {
            Key(CupText("开始匹配", "Find match"), Place::Box(x + 0.045f, 0.237f, x + 0.395f, 0.35f), CupKey::Gold,
                "queue", {{"game", game}});
        }
        if (score.rounds.empty()) return;
        const CupRound& last = score.rounds.back();
        CupLabel(panel, fmt::format("{} #{}   +{}", CupText("上局", "Last"), last.id, CupPoints(last.units)),
                 band(0.155f, 0.23f), 25);
    }

    void QueueRow() const {
        const CupTicket& ticket = info.queue;
        // Tested first, since a ticket that has been accepted can still name its group and would
        // otherwise offer the accept key again.
        if (ticket.accepted) {
            CupLabel(panel, CupText("等待其他玩家确认", "Waiting for others"), ActionSlot(0.09f, 0.55f), 32, GoldInk);
        } else if (ticket.group.empty()) {
            CupLabel(panel, CupText("正在匹配…", "Matching…"), ActionSlot(0.09f, 0.55f), 32, GoldInk);
        } else {
            // Both times are the server's, so the device's clock does not matter: a deadline of
            // 1030 at 1018 shows 12s. The number changes with a new reply, not by itself.
            Key(fmt::format("{}{}s", CupText("确认参赛 ", "Accept "), ticket.deadline - info.now),
                ActionSlot(0.14f, 0.54f), CupKey::Gold, "accept", {{"ticket", ticket.id}, {"group", ticket.group}});
        }
        Key(CupText("取消匹配", "Cancel"), ActionSlot(0.58f, 0.86f), CupKey::Plain, "cancel", {{"ticket", ticket.id}});
    }

    void GameRow() const {
        Key(CupText("返回对局", "Resume"), ActionSlot(0.12f, 0.46f), CupKey::Gold, &CupCommands::Resume);
        const Place forfeit = ActionSlot(0.54f, 0.88f);
        // Forfeiting takes two taps. The first redraws the panel in the Quitting mood, which puts
        // the confirming key in the same slot, and the second sends "quit" with the match.
        if (mood == CupMood::Quitting) {
            Key(CupText("确认弃赛，计 0 分", "Confirm forfeit · 0"), forfeit, CupKey::Plain, "quit",
                {{"match", info.match}});
        } else {
            Key(CupText("弃赛", "Forfeit"), forfeit, CupKey::Plain, &CupCommands::AskForfeit);
        }
    }

    // The order of the cases matters: an unfinished match comes before the closed phase, so it can
    // still be resumed or given up after matchmaking has ended.
    void ActionRow() const {
        if (info.Queued()) {
            QueueRow();
        } else if (info.match >= 1) {
            GameRow();
        } else if (!info.Open()) {
            CupLabel(panel, CupText("当前不可匹配", "Matchmaking closed") + " · " + info.phase, ActionSlot(0.1f, 0.9f),
                     32, GoldInk);
        } else if (!info.joined) {
            Key(CupText("同意规则并免费报名", "Agree & join free"), ActionSlot(0.32f, 0.68f), CupKey::Gold, "enroll");
        }
    }

    void Foot() const {
        const std::string standing = info.dual.rank < 1
                                         ? CupText("两项各完赛 5 局进入双棋榜", "Finish 5 of each for combined ranking")
                                         : fmt::format("{} #{}", CupText("双棋榜", "Combined"), info.dual.rank);
        CupLabel(panel, standing + "   ·   " + info.week, Place::Box(0.04f, 0.04f, 0.7f, 0.145f), 26);
        // Claiming is offered when there are rewards and no ticket. The Claimed mood changes the
        // caption alone, and the key still sends "claim".
        if (info.Queued() || info.rewards.empty()) return;
        Key(mood == CupMood::Claimed ? CupText("已领取", "Claimed") : CupText("领取荣誉", "Claim honors"),
            Place::Box(0.71f, 0.045f, 0.95f, 0.14f), CupKey::Plain, "claim");
    }
};

}  // namespace

std::string CupText(std::string_view chinese, std::string_view english) {
    return std::string{LudoLang::Chinese() ? chinese : english};
}

Label& CupLabel(UiObject parent, std::string_view text, const Place& place, int size, Color color) {
    return Kit::Text(parent, text, place, {.size = size, .bold = true, .color = color, .shrinkTo = SmallestText});
}

KeyWidget CupButton(UiObject parent, std::string_view title, const Place& place, CupKey kind, Kit::Action action,
                    std::function<bool()> ignoresTaps) {
    const bool gold = kind == CupKey::Gold;
    const KeyLook look{.skin = gold ? LudoFinish::Primary() : Riziviraz::Panel(),
                       .size = 36,
                       .ink = gold ? Color{0.21f, 0.11f, 0.02f} : Color::White,
                       .captionPlace = Place::Box(0.035f, 0.06f, 0.965f, 0.94f),
                       .shrinkTo = SmallestText,
                       .name = "League action",
                       .silent = true};
    KeyWidget key =
        Kit::Key(parent, title, place, look, [action = std::move(action), ignoresTaps = std::move(ignoresTaps)] {
            // Asked at the time of the tap, not of the drawing. The key itself is silent, so a tap
            // that is ignored makes no sound; an empty function lets the tap through.
            if (ignoresTaps && ignoresTaps()) return;
            LudoSfx::Ui();
            action();
        });
    if (gold) Kit::Glaze(key, Kit::EnamelCorner, Kit::GoldGloss);
    return key;
}

void DrawCup(UiObject page, const CupInfo& info, CupMood mood, CupCommands& commands) {
    Image& panel = Kit::Plate(page, "League", Place::Box(0.065f, 0.045f, 0.935f, 0.955f), Riziviraz::Panel());
    const CupPanel cup{panel, info, mood, commands};
    cup.Head();

    // A missing schedule goes before a missing sign-in, so nobody is sent to sign in for a league
    // that is not on. The heading is already drawn, which keeps the way back.
    if (const bool off = info.phase == "off"; off || !info.logged) {
        CupLabel(panel, off ? CupText("新赛程即将公布", "Schedule coming soon") : CupText("请先登录", "Sign in first"),
                 Place::Box(0, 0.4f, 1, 0.6f), 38);
        return;
    }

    CupLabel(panel,
             CupText("四人真人赛   ·   每项限 8 局，取最佳 5 局   ·   名次分 10 / 6 / 3 / 1   ·   不扣积分",
                     "4 players   ·   Best 5 of 8 per game   ·   10 / 6 / 3 / 1 points   ·   Free"),
             Place::Box(0.03f, 0.76f, 0.97f, 0.84f), 29);
    cup.Column(0.045f, KindLudo, "Flight", "ludo", info.ludo);
    cup.Column(0.515f, KindIndia, "Ludo", "india", info.india);
    cup.ActionRow();
    cup.Foot();
}

}  // namespace ludo
