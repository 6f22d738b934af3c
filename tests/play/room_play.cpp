/*
 * Turns the way into a match into steps that tap a key and then wait for something the next screen
 * shows. StartPractice and StartStaked chain those steps; Throw and Pick then play on the board,
 * and AboutToWin builds an opening for the server.
 */
#include "play/room_play.h"

#include "board/board_parts.h"
#include "board/effects/ludo_orbit_guide.h"
#include "india/rules/india_rules.h"
#include "match/ludo_match.h"
#include "match/rules/ludo_rules.h"
#include "session/current_room.h"

namespace ludo {

void RoomPlay::OpenHall(Board board) {
    game->Tap(board == Board::India ? "印度棋" : "3D飞行棋");
    game->WaitFor("创建房间");
    game->Wait(0.2);
}

void RoomPlay::CreateRoom(const std::string& code) {
    game->Tap("创建房间");
    game->Tap("每场");
    game->Type(code);
    game->Tap("创建");
    game->WaitFor("返回大厅");
}

// Expects a field that holds one digit, since a single Backspace clears it.
void RoomPlay::SetStake(int stake) {
    game->Tap("每场");
    game->Press(Key::End);
    game->Press(Key::Backspace);
    game->Type(std::to_string(stake));
    game->Tap("每场积分");
    game->WaitFor(fmt::format("积分 {}/场", stake));
}

void RoomPlay::Sit(int seat) {
    game->Tap(*Scene::Find(fmt::format("座{}", seat))->Find("坐下"));
    game->WaitFor("准备");
    ASSERT_TRUE(game->WaitUntil(10, [] { return !Robot::Shows("坐下"); }));
}

void RoomPlay::StartMatch() {
    game->Tap("准备");
    AwaitBoard();
}

void RoomPlay::AwaitBoard() {
    game->WaitFor("自动");
    if (LudoOrbitGuide::Blocking()) game->Tap("知道了");
}

void RoomPlay::StartPractice(Board board) {
    // Lets a test launch first, to set an opening before the match begins, or call this again from
    // the home page.
    if (!game) LaunchToHome();
    OpenHall(board);
    CreateRoom();
    Sit(Seat::Yellow);
    StartMatch();
}

void RoomPlay::StartStaked(int stake, Board board) {
    if (!game) LaunchToHome();
    OpenHall(board);
    CreateRoom();
    SetStake(stake);
    Sit(Seat::Yellow);
    for (const int seat : {Seat::Blue, Seat::Red, Seat::Green}) {
        AddRival().Join(CurrentRoom::id, seat);
        rivals.back().Ready();
    }
    // The last rival's name shows that the screen has caught up with the server before the player
    // readies.
    game->WaitFor(rivals.back().name);
    StartMatch();
}

void RoomPlay::Throw(int face) {
    ASSERT_TRUE(game->WaitUntil(90, [] { return LudoMatch::FirstActive()->MyRollReady(); }));
    // Queued only once the player may roll, or a bot's throw would take the face.
    Server().QueueDice({face});
    game->Tap("掷骰按钮");
}

void RoomPlay::Pick(int plane) {
    const LudoMatch& board = *LudoMatch::FirstActive();
    ASSERT_TRUE(game->WaitUntil(5, [&] { return board.CurrentPhase() == LudoMatch::Phase::Pick; }));
    game->Wait(0.6);
    game->Tap(BoardParts::Piece(plane));
}

// Planes are numbered four to a seat: seat 2 has 8 to 11, of which 8, 9 and 10 are home and 11
// stands at lane - 1, one cell short. The lane's length differs between the boards, so `board`
// must match the one in play.
server::Opening RoomPlay::AboutToWin(int seat, Board board) {
    const int lane = board == Board::India ? IndiaRules::LaneLength : LudoRules::RunwayLength;
    const int first = 4 * seat;
    const PlaneState home{Zone::Home, 0, LudoRules::Lap, FullHp};
    const PlaneState oneShort{Zone::Runway, lane - 1, LudoRules::Lap, FullHp};
    return {.pieces = {{first, home}, {first + 1, home}, {first + 2, home}, {first + 3, oneShort}}, .turn = seat};
}

}  // namespace ludo
