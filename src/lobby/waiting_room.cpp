/*
 * Lays out the waiting room once from its snapshot and never updates it in place. Wake builds the
 * head, the keys, the four seat cards and the note, then starts WatchRoom, which polls until the
 * room is lost or looks different and then leaves the next step to the lobby. The keys and cards
 * run the lobby's actions and change nothing in `room` themselves; their effect comes back through
 * a later snapshot.
 */
#include "lobby/waiting_room.h"

#include <fmt/format.h>

#include "guess/voice_dock.h"
#include "lobby/home_bar.h"
#include "lobby/lobby_widgets.h"
#include "lobby/ludo_lobby.h"
#include "look/riziviraz.h"

namespace ludo {
namespace {

using namespace LobbyKit;
using LudoFinish::InkWarm;

constexpr double PollSeconds = 0.5;

std::string LastPlaces(const RoomDetail& room) {
    return fmt::format(
        "上局  <color=#F6C84A>黄 {}</color>    <color=#3B82F6>蓝 {}</color>    <color=#F04444>红 {}</color>    "
        "<color=#22C55E>绿 {}</color>",
        room.seats[0].place, room.seats[1].place, room.seats[2].place, room.seats[3].place);
}

}  // namespace

void WaitingRoom::Wake() {
    LobbyPage::Wake();
    frame = lobby.Shell().Frame();
    BuildHomeBar(*this, frame, lobby);
    head = Kit::Node(*this, "等待头");
    AddTitle();
    AddKeys();
    // The cards come first because the note hangs below them, at the height that AddSeatCards
    // returns.
    AddNote(AddSeatCards());
    if (room.matchId > 0 && !room.Ended()) {
        // A viewer without a seat is passed as -1.
        VoiceDock::OpenRoom(Owner(), room.matchId, room.SeatOf(SignIn::userId).value_or(-1));
    }
    Run(WatchRoom());
}

void WaitingRoom::Refit() {
    // Sizes were computed from the old frame, so the same snapshot goes through the lobby again
    // instead of being adjusted here.
    lobby.ShowRoom(room);
}

Task WaitingRoom::WatchRoom() {
    // Taken once, before the first wait: each reply is compared with what is on the page, not with
    // the reply before it.
    const std::string drawn = RoomSnap(room);
    for (;;) {
        co_await Seconds(PollSeconds);
        const RoomReply reply = co_await LobbyApi::GetRoom(room.id);
        if (reply.Lost()) co_return lobby.LoseRoom(reply.Words());
        // A reply that is neither lost nor carries a room falls through to the next poll. After a
        // difference the loop ends, so one page hands over at most one snapshot.
        if (reply.room && RoomSnap(*reply.room) != drawn) co_return lobby.ShowRoom(*reply.room);
    }
}

void WaitingRoom::AddTitle() {
    const float bar = frame.Bar(), width = 0.25f * frame.Usable();
    FittedText(*head, room.name.empty() ? "澜岛飞行棋" : room.name,
               Place::At(frame.LeftMargin(), 1.16f * bar, width, 0.65f * bar),
               {.size = 0.46f * bar, .bold = true, .color = InkWarm, .align = Align::MiddleLeft});
    FittedText(*head, StakeText(room.stake), Place::At(frame.LeftMargin(), 1.78f * bar, width, 0.38f * bar),
               {.size = 0.25f * bar, .color = {0.8f, 0.9f, 1}, .align = Align::MiddleLeft});
}

void WaitingRoom::AddKeys() {
    // From right to left; widths and gaps are in bars.
    const float bar = frame.Bar();
    float right = frame.RightMargin();
    // Each call takes the current offset from the right edge and moves it on by the key's width
    // plus a gap. With a bar of 50, a key of width 2.1 moves it by (2.1 + 0.14) * 50 = 112. Keys
    // that are not shown leave no hole, and the order of the calls is the order on screen.
    const auto next = [&](float width) {
        return FromTopRight(std::exchange(right, right + (width + 0.14f) * bar), 1.39f * bar, width * bar, 0.65f * bar);
    };

    const std::optional<int> seat = room.SeatOf(SignIn::userId);
    if (seat && room.Running()) {
        HeadPill(*head, "进入棋局", next(2.1f), Pill::Amber, [this] { lobby.ShowBoard(); });
    } else if (seat && !room.SeatAt(*seat).ready) {
        HeadPill(*head, "准备", next(1.55f), Pill::Amber, [this] { lobby.Run(lobby.Actions().ReadyUp()); });
    }
    HeadPill(*head, "返回大厅", next(2.03f), Pill::Plain, [this] { lobby.Run(lobby.Actions().Leave()); });
    if (!ActsAsOwner(room, SignIn::userId)) return;

    HeadPill(*head, "解散", next(1.3f), Pill::Plain, [this] { lobby.Run(lobby.Actions().Dismiss()); });
    const std::string stake = std::to_string(room.stake);
    TextField& field = TinyField(*head, stake, next(1)).SetText(stake);
    field.onSubmit = [this, &field] { lobby.Run(lobby.Actions().SetStake(field.Text())); };
    // Shares the field's callback, so pressing Enter and pressing the pill do the same. It has to
    // be assigned before this line.
    HeadPill(*head, "每场积分", next(1.86f), Pill::Plain, field.onSubmit);
}

float WaitingRoom::AddSeatCards() {
    const float gap = 0.014f * frame.Usable();
    const float width = (frame.width - frame.LeftMargin() - frame.RightMargin() - (SeatCount - 1) * gap) / SeatCount;
    // The lower of two limits wins. With 600 of frame height and cards 200 wide, 0.512 * 600 =
    // 307.2 beats 1.59 * 200 = 318, so the height is 307.2.
    const float height = std::min(0.512f * frame.height, 1.59f * width);
    // Puts 0.56 of the spare height above the cards, but never less than 2.45 bars, which keeps
    // them clear of the title and keys.
    const float top = std::max(2.45f * frame.Bar(), 0.56f * (frame.height - height));

    for (int seat = 0; seat < SeatCount; ++seat) {
        const Place place = Place::At(frame.LeftMargin() + seat * (width + gap), top, width, height);
        Image& card = BuildSeatCard(*head, place, room, seat, [this, seat](SeatOffer offer) { Take(offer, seat); });
        // Ties the seat's voice row to the card's rectangle, so it must be repeated whenever the
        // cards are rebuilt.
        VoiceDock::BindRow(seat, card.Area());
    }
    return top + height;
}

void WaitingRoom::AddNote(float top) {
    const float bar = frame.Bar();
    const TextLook look{.size = 0.25f * bar, .bold = true, .color = InkWarm};
    // Seat 0's place stands for the whole result: without one, or during a match, there is no
    // ranking to show, and `note` becomes an empty line.
    if (room.seats[0].place <= 0 || room.Running()) {
        const Place line = Place::At(frame.LeftMargin(), top + 0.035f * bar, 0.908f * frame.Usable(), 0.45f * bar);
        note = FittedText(*head, "", line, look);
        return;
    }

    const float width = std::min(0.57f * frame.Usable(), 7 * bar);
    const Place place = Place::At(frame.safeLeft + (frame.Usable() - width) / 2, top + 0.07f * bar, width, 0.56f * bar);
    Image& capsule = Kit::Plate(*head, "上局排名", place, Riziviraz::Capsule());
    note = FittedText(capsule, "", Place::Box(0.04f, 0.06f, 0.96f, 0.94f), look);
    // The ranking contains color tags, so they are switched on before the text is set.
    note->SetColorTags().SetText(LastPlaces(room));
}

void WaitingRoom::Take(SeatOffer offer, int seat) {
    RoomActions& actions = lobby.Actions();
    switch (offer) {
        case SeatOffer::Sit: lobby.Run(actions.Sit(seat)); break;
        case SeatOffer::Ready: lobby.Run(actions.ReadyUp()); break;
        case SeatOffer::Kick: lobby.Run(actions.Kick(seat)); break;
        case SeatOffer::None: break;
    }
}

}  // namespace ludo
