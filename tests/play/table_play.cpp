/*
 * Puts the real game at a table with three scripted rivals and plays both sides. The game is
 * driven by taps and frames, the rivals by their own requests to the server. LaunchWithRivals
 * comes before the seating and league steps, which index into the rivals it adds. From then on a
 * hook that runs before a frame polls for the rivals, so their presence depends on frames passing.
 */
#include "play/table_play.h"

#include "engine/canvas/label.h"
#include "lobby/ludo_lobby.h"
#include "session/current_room.h"

namespace ludo {
namespace {

constexpr std::array RivalSeats{Seat::Blue, Seat::Red, Seat::Green};
constexpr double RivalPollSeconds = 5;

Object& FirstLabelWith(std::string_view part) {
    for (const VisibleLabel& shown : Ui::VisibleLabels()) {
        if (Contains(shown.text, part)) return shown.label->Owner();
    }
    throw RobotError(fmt::format("no label holds {}", part));
}

}  // namespace

void TablePlay::LaunchWithRivals() {
    LaunchToHome();
    while (rivals.size() < RivalSeats.size()) AddRival();
    game->frameSeconds = 1.0 / 30;
    // The capture copies the old hook before the assignment replaces it, so step runs that hook
    // and not this lambda.
    game->beforeFrame = [this, step = game->beforeFrame](double seconds) {
        PollAsRivals();
        return step(seconds);
    };
}

/// The server plays for whoever has not been heard of for a while.
void TablePlay::PollAsRivals() {
    if (!game->Server() || Clock::Now() < nextPoll) return;
    nextPoll = Clock::Now() + RivalPollSeconds;
    // The replies are dropped unread, so a poll changes no rival's room, match or seat.
    for (ScriptedPlayer& rival : rivals) rival.Get(rival.RoomPath());
}

void TablePlay::SitDown(Board board, int stake) {
    LaunchWithRivals();
    OpenHall(board);
    SeatAll(stake);
}

void TablePlay::SeatAll(int stake) {
    CreateRoom();
    if (stake > 0) SetStake(stake);
    Sit(Seat::Yellow);
    for (const int seat : RivalSeats) Rival(seat).Join(CurrentRoom::id, seat);
    game->WaitFor(rivals.back().name);
}

void TablePlay::ReadyAll() {
    game->Tap("准备");
    game->Frames(2);
    for (ScriptedPlayer& rival : rivals) rival.Ready();
    // A rival that got ready early holds a snapshot from before the match. Asking again gives it
    // the matchId that Roll, Pick and the voice channel put in their paths.
    for (ScriptedPlayer& rival : rivals) rival.Room();
}

void TablePlay::Begin(const server::Opening& opening) {
    Server().SetOpening(opening);
    ReadyAll();
    AwaitBoard();
    game->Wait(1);
}

void TablePlay::BeginLeague() {
    LaunchWithRivals();
    for (const int seat : RivalSeats) Rival(seat).QueueForLeague("ludo");
    LudoLobby::Current()->OpenLeague();
    game->WaitFor("同意规则并免费报名");
    game->Tap("同意规则并免费报名");
    game->WaitFor("开始匹配");
    // Of the two such keys, the classic game's comes first.
    game->Tap(FirstLabelWith("开始匹配"));
    game->WaitFor("确认参赛");
    for (const int seat : RivalSeats) Rival(seat).AcceptLeagueTable();
    game->Tap(FirstLabelWith("确认参赛"));
    AwaitBoard();
}

void TablePlay::Finish() {
    Server().Rearrange(Server().LatestMatch(), AboutToWin(Seat::Blue));
    RivalThrows(Seat::Blue, 1);
    // The throw is already made, so Play finds the dice set and picks the first movable piece.
    Rival(Seat::Blue).Play();
    game->WaitFor("你的这一局", 30);
}

void TablePlay::Rematch() {
    game->Tap("关闭");
    ReadyAll();
    game->Wait(2);
}

void TablePlay::RivalThrows(int seat, int face) {
    if (Rival(seat).Room()["turn"].Int() != seat) Server().Rearrange(Server().LatestMatch(), {.turn = seat});
    Server().QueueDice({face});
    const ServerReply thrown = Rival(seat).Roll();
    ASSERT_TRUE(thrown.Ok()) << thrown.body;
}

void TablePlay::TapSetting(std::string_view key) {
    game->Tap("设置");
    game->Tap(key);
    game->Frames(2);
}

}  // namespace ludo
