/*
 * Shows the rooms of the lobby's game as a scrolling grid under a head with the title and the
 * keys. `Wake` builds the head and starts `LoadRooms`, which reads the first list, builds the grid
 * and opens a channel for later lists. `Update` hands those to `PaintRooms`, which replaces all
 * the rows when something has changed. Sizes derive from the shell's frame as it was at `Wake`,
 * and both the head and the list rely on `HeadHeight` to meet without overlapping.
 */
#include "lobby/room_hall.h"

#include <fmt/format.h>

#include "engine/platform/input.h"
#include "lobby/home_bar.h"
#include "lobby/lobby_api.h"
#include "lobby/lobby_widgets.h"
#include "lobby/ludo_lobby.h"
#include "look/login_marks.h"
#include "look/painting.h"
#include "look/pictures.h"
#include "look/riziviraz.h"
#include "look/seat_style.h"

namespace ludo {
namespace {

using namespace LobbyKit;
using LudoFinish::InkWarm;

/// The band under the top bar, in bars.
constexpr float BandBars = 1.58f;
// The pause between attempts to read the first list.
constexpr double RetrySeconds = 2;

// Lights the first `taken` of the four lamps: with 2, lamps 0 and 1 are lit and 2 and 3 dark.
// Positions are shares of the row, each lamp 0.041 to the right of the one before.
void AddSeatLamps(Image& row, int taken, float rowHeight) {
    constexpr Color Lit{1, 0.81f, 0.31f}, Dark{0.28f, 0.38f, 0.56f};
    for (int i = 0; i < SeatCount; ++i) {
        const float shift = 0.041f * i;
        Kit::Icon(row, "座点", Place::Box(0.305f + shift, 0.381f, 0.334f + shift, 0.497f), Shapes::LampCore(),
                  i < taken ? Lit : Dark);
    }
    Kit::Text(row, fmt::format("{} / 4", taken), Place::Box(0.489f, 0.327f, 0.674f, 0.549f),
              {.size = 0.128f * rowHeight, .bold = true, .align = Align::MiddleLeft});
}

}  // namespace

void RoomHall::Wake() {
    LobbyPage::Wake();
    frame = lobby.Shell().Frame();
    BuildRoomHead();
    Run(LoadRooms());
}

void RoomHall::Update() {
    // New rows under a finger would swallow its tap.
    if (Input::CurrentPointer().down) return;
    // While a finger is down nothing is drained, so a new list waits until the first frame after
    // it lifts.
    if (auto list = channel.Drain()) PaintRooms(std::move(*list));
}

void RoomHall::Refit() {
    // Loads the hall anew, because the sizes of the head and rows were fixed when they were built.
    lobby.LoadHall();
}

Task RoomHall::LoadRooms() {
    std::optional<RoomList> list;
    // Repeats until a list arrives. A list with no rooms in it also ends the loop and leads to the
    // empty card.
    while (!(list = co_await LobbyApi::ListRooms(lobby.gameKind))) {
        note->SetText("房间列表没有读到");
        co_await Seconds(RetrySeconds);
    }
    // The grid must exist before the first painting, and the channel opens last, so that no list
    // from it reaches `PaintRooms` before `rows` is set.
    BuildList();
    PaintRooms(std::move(*list));
    channel.Open(lobby.gameKind);
}

float RoomHall::HeadHeight() const {
    // The top bar and the band together: a bar of 50 gives 2.58 × 50 = 129.
    return (1 + BandBars) * frame.Bar();
}

void RoomHall::BuildRoomHead() {
    BuildHomeBar(*this, frame, lobby);
    UiRect& head = Kit::Node(*this, "房间头", Place::Row(0, HeadHeight()));
    const float bar = frame.Bar(), band = BandBars * bar, left = frame.LeftMargin(), right = frame.RightMargin();

    Kit::Icon(head, "机翼", Place::At(left, bar + 0.23f * band, 0.72f * bar, 0.58f * bar),
              LoginMarks::Get(LoginMarks::Wing), {1, 0.8f, 0.38f});
    const float textX = left + 0.87f * bar, textWidth = 0.39f * frame.Usable();
    Kit::Text(head, lobby.gameKind == KindIndia ? KindIndia : "澜岛飞行棋",
              Place::At(textX, bar + 0.175f * band, textWidth, 0.65f * bar),
              {.size = 0.49f * bar, .bold = true, .color = InkWarm, .align = Align::MiddleLeft});
    Kit::Text(head, "四人一桌，选一间房", Place::At(textX, bar + 0.59f * band, textWidth, 0.35f * bar),
              {.size = 0.235f * bar, .color = {0.82f, 0.89f, 1}, .align = Align::MiddleLeft});
    // Starts empty; `LoadRooms` writes its failure here and `PaintRooms` clears it.
    note = Kit::Text(head, "", Place::At(left, HeadHeight() - 0.305f * bar, frame.width - left - right, 0.32f * bar),
                     {.size = 0.235f * bar, .bold = true, .color = InkWarm});

    // Centres the keys in the band. With a bar of 50 the band is 79 and a key 36, so the keys
    // start at 50 + 21.5 = 71.5.
    const float keyHeight = 0.72f * bar, keyTop = bar + (band - keyHeight) / 2;
    HeadPill(head, "创建房间", FromTopRight(right, keyTop, 2.45f * bar, keyHeight), Pill::Amber,
             [this] { lobby.Entry().AskCreate(); });
    // Sits to the left of the create key: that one is 2.45 bars wide and this one starts 2.64 bars
    // in, which leaves a gap of 0.19 bars.
    HeadPill(head, "返回选游戏", FromTopRight(right + 2.64f * bar, keyTop, 2.46f * bar, keyHeight), Pill::Plain,
             [this] { lobby.ShowGamePick(); });
}

void RoomHall::BuildList() {
    // The window is a little wider than the rows, so that it does not cut their rims.
    constexpr float Rim = 4;
    ScrollView& view = ScrollView::Create(*this, "房间行", "房间卡片", {.sensitivity = 40, .elasticity = 0.12f});
    Put(view, Place::Fill().Inset(frame.LeftMargin() - Rim, 18, frame.RightMargin() - Rim,
                                  HeadHeight() + 16 * frame.LobbyUnit()));
    view.Owner().SetAsFirstSibling();

    const float width = frame.width - frame.LeftMargin() - frame.RightMargin(), spacing = 20 * frame.LobbyUnit();
    // Two columns need a list at least 1.13 times as wide as the frame is high. A width of 1200 on
    // a height of 1000 passes the limit of 1130, and with a spacing of 20 each row is 590 wide.
    const int columns = width >= 1.13f * frame.height ? 2 : 1;
    rowSize.x = (width - spacing * (columns - 1)) / columns;
    // The height follows the row's width but is capped by the frame's: for 590 and 1000 it is 163,
    // below the cap of 235.
    rowSize.y = std::min(0.235f * frame.height, 0.277f * rowSize.x);
    rows = view.Content();
    // The padding at the sides gives back the `Rim` that the window was widened by, so the rows
    // still line up with the margins.
    rows->Owner().Add<GridLayout>(GridOptions{.columns = columns,
                                              .cell = rowSize,
                                              .spacing = Vec2{spacing},
                                              .padding = {.left = Rim, .right = Rim, .top = Rim, .bottom = 12},
                                              .align = Align::UpperCenter});
}

void RoomHall::PaintRooms(RoomList list) {
    // An identical list is ignored, which spares the rows from being destroyed and rebuilt for
    // nothing.
    if (painted == list) return;
    painted = std::move(list);
    rows->Owner().DestroyChildren();
    note->SetText("");

    if (painted->rooms.empty()) AddEmptyCard();
    // The room in which the player still has a match is marked, and its row offers the way back.
    for (const RoomCard& room : painted->rooms) AddRoomRow(room, room.id == painted->playing);
}

void RoomHall::AddEmptyCard() {
    Image& card = Kit::Plate(*rows, "空大厅", Place::Centered(rowSize.x, rowSize.y), Riziviraz::Panel());
    Kit::Icon(card, "飞行员", Place::Box(0.12f, 0.18f, 0.31f, 0.82f), Riziviraz::Icon(0));
    FittedText(card, "还没有房间", Place::Box(0.34f, 0.16f, 0.92f, 0.84f),
               {.size = 0.18f * rowSize.y, .bold = true, .color = InkWarm});
}

void RoomHall::AddRoomRow(const RoomCard& room, bool unfinished) {
    const std::string name = room.name.empty() ? fmt::format("房间 {}", room.id) : room.name;
    Image& row = Kit::Plate(*rows, name, Place::Centered(rowSize.x, rowSize.y), Riziviraz::Panel());

    // The remainder picks one of four mascots, so a room keeps its look between paintings: room 7
    // gets number 3. `abs` keeps the index from going negative.
    const int mascot = std::abs(room.id % SeatCount);
    Kit::Plate(row, "色晕", Place::Box(0.008f, 0.02f, 0.272f, 0.98f),
               Skin::Art(Shapes::SoftDisc(), SeatStyle::SeatColors[mascot].WithAlpha(0.55f)));
    SquarePicture(row, "机位", "房间图", Place::Box(0.024f, 0.065f, 0.256f, 0.935f),
                  lobby.gameKind == KindIndia ? LudoHomeArt::LobbyBoard() : Pilot(mascot));
    Kit::Plate(row, "分隔线", Place::Box(0.268f, 0.17f, 0.27f, 0.83f), Color{1, 0.83f, 0.54f, 0.35f});

    // The name ends earlier in a locked room, at 0.598 instead of 0.68, to leave space for the
    // lock that starts at 0.608.
    FittedText(row, name, Place::Box(0.305f, 0.562f, room.locked ? 0.598f : 0.68f, 0.891f),
               {.size = 0.225f * rowSize.y,
                .bold = true,
                .color = unfinished ? InkWarm : Color::White,
                .align = Align::MiddleLeft});
    if (room.locked) {
        Kit::Icon(row, "有密码", Place::Box(0.608f, 0.625f, 0.67f, 0.816f), LoginMarks::Get(LoginMarks::Lock),
                  {1, 0.8f, 0.42f});
    }
    // Clamped, so that a count outside 0 to 4 still agrees with the four lamps and the text beside
    // them.
    AddSeatLamps(row, std::clamp(room.chess, 0, SeatCount), rowSize.y);
    FittedText(row, StakeText(room.stake), Place::Box(0.305f, 0.093f, 0.688f, 0.316f),
               {.size = 0.139f * rowSize.y,
                .color = room.stake > 0 ? InkWarm : Color{0.72f, 0.84f, 1},
                .align = Align::MiddleLeft});

    // A room with the player's unfinished match is entered without asking for the password, even
    // if it is locked. The id and the flag are copied into the callback, because `room` belongs to
    // a list that the next painting replaces.
    Kit::Key(row, unfinished ? "回去" : "进入", Place::Box(0.698f, 0.301f, 0.963f, 0.699f),
             PillLook(unfinished ? Pill::Amber : Pill::Plain, 0.173f * rowSize.y),
             [this, id = room.id, needsCode = room.locked && !unfinished] {
                 if (needsCode) return lobby.Entry().AskEnter(id);
                 lobby.Entry().Enter(id);
             });
}

}  // namespace ludo
