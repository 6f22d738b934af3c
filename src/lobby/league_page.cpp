/*
 * Runs the league page as one request at a time: a command or reload stops the task that is out,
 * and the new one sends, checks the reply, stores it and draws the panel from it. While the player
 * is queued the same task keeps polling, and it goes on into the room when a game is ready. The
 * panel calls back through the CupCommands methods.
 */
#include "lobby/league_page.h"

#include "lobby/lobby_api.h"
#include "lobby/ludo_lobby.h"
#include "session/current_room.h"

namespace ludo {
namespace {

constexpr const char* LeaguePath = "/api/league/";
constexpr double QueuePollSeconds = 1.5;

}  // namespace

void LeaguePage::Wake() {
    LobbyPage::Wake();
    Reload();
}

void LeaguePage::Reload() {
    CupLabel(Clean(), "…", Place::Box(0, 0.4f, 1, 0.6f), 46);
    CupRequest(CupLoad("current", {}));
}

void LeaguePage::Back() {
    lobby.ShowGamePick();
}

void LeaguePage::Send(std::string action, Form fields) {
    // The week is the one last received, so a command names the week that the player saw.
    fields.insert(fields.begin(), {{"version", 1}, {"week", info.week}});
    CupRequest(CupLoad(std::move(action), std::move(fields)));
}

void LeaguePage::Resume() {
    CupRequest(CupResume());
}

void LeaguePage::AskForfeit() {
    DrawCup(Clean(), info, CupMood::Quitting, *this);
}

void LeaguePage::CupRequest(Task task) {
    request.Stop();
    request = Run(std::move(task));
}

// After "accept", or from the second round on, a league room in the reply is entered without a
// tap. The form goes out with the first post; the later rounds are plain "current" reads.
Task LeaguePage::CupLoad(std::string action, Form form) {
    // A game that the player has just asked for is entered at once; one that they come back to waits for their tap.
    for (bool entering = action == "accept";; entering = true, action = "current") {
        // Set anew in each round, because a task that was stopped in mid-request does not reach
        // its own reset. Polls leave the keys usable.
        cupBusy = action != "current";
        const Reply reply = co_await (cupBusy ? Api::Post(LeaguePath + action, form) : Api::Get(LeaguePath + action));
        cupBusy = false;
        if (!Take(reply)) co_return;
        if (entering && info.room >= CurrentRoom::CupBase) co_return co_await CupResume();

        DrawCup(Clean(), info, action == "claim" ? CupMood::Claimed : CupMood::Plain, *this);
        if (!info.Queued()) co_return;
        co_await RealSeconds(QueuePollSeconds);
    }
}

Task LeaguePage::CupResume() {
    cupBusy = true;
    const RoomReply reply = co_await LobbyApi::PostRoom(info.room, "/resume");
    cupBusy = false;

    // Without the test for an empty player, a signed-out user would match a free seat.
    const auto mine = [](const RoomSeat& seat) { return !seat.player.empty() && seat.player == SignIn::userId; };
    if (!reply.room || reply.room->id != info.room || std::ranges::none_of(reply.room->seats, mine)) {
        co_return CupError();
    }
    lobby.gameKind = info.game == "india" ? KindIndia : KindLudo;
    lobby.ShowRoom(*reply.room);
}

bool LeaguePage::Take(const Reply& reply) {
    std::optional<CupInfo> read = CupInfo::From(reply);
    if (!read) {
        CupError();
        return false;
    }
    // The link's alias is compared until a reply passes, then cleared. On a mismatch it stays, and
    // the stored info is left as it was.
    if (!cupAlias.empty() && cupAlias != read->alias) {
        AliasError();
        return false;
    }
    cupAlias.clear();
    info = std::move(*read);
    return true;
}

Object& LeaguePage::Clean() {
    drawn = Kit::Node(*this, "联赛").Owner();
    return *drawn;
}

void LeaguePage::CupError() {
    Object& layer = Clean();
    CupButton(layer, CupText("请求未完成，刷新状态", "Refresh league status"), Place::Box(0.26f, 0.5f, 0.74f, 0.63f),
              CupKey::Gold, [this] { Reload(); });
    CupButton(layer, CupText("返回", "Back"), Place::Box(0.36f, 0.31f, 0.64f, 0.44f), CupKey::Plain,
              [this] { Back(); });
}

void LeaguePage::AliasError() {
    Object& layer = Clean();
    CupLabel(
        layer,
        CupText("游戏账号或赛周与官网不一致，请核对后重新进入", "Account or week differs. Check your website sign-in."),
        Place::Box(0.05f, 0.48f, 0.95f, 0.64f), 34)
        .SetOutline({0.02f, 0.04f, 0.08f, 0.85f}, {2, -2});
    CupButton(layer, CupText("返回", "Back"), Place::Box(0.35f, 0.27f, 0.65f, 0.4f), CupKey::Plain, [this] { Back(); });
}

}  // namespace ludo
