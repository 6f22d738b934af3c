/*
 * Shows a player how the finished match went and then offers to leave or to play again. `Open`
 * builds the result popup, and closing it brings up the two keys. `Follow` takes in later room
 * snapshots, also while the popup is still open and the keys do not exist. The ready key is drawn
 * from two flags, `ready` from the room and `asking` during a request, so a change to either must
 * be followed by `PaintReady`.
 */
#include "lobby/end_prompt.h"

#include <fmt/format.h>

#include "audio/ludo_sfx.h"
#include "lobby/lobby_api.h"
#include "lobby/lobby_widgets.h"
#include "lobby/result_texts.h"
#include "look/glaze.h"
#include "look/ludo_lang.h"
#include "look/seat_style.h"

namespace ludo {
namespace {

using namespace ResultTexts;

constexpr int PopupOrder = 80;
constexpr int Corner = 28;
constexpr float PilotSize = 240;
constexpr Color Gold{0.96f, 0.72f, 0.18f};
constexpr Color HeadInk{1, 0.92f, 0.55f};

/// As high as its text, in a column.
Label& Paragraph(UiObject column, std::string_view text, TextLook look) {
    // A translation is about twice as long as the Chinese.
    constexpr float TranslatedScale = 0.7f;
    // A heading of 60 becomes 42 this way, and a body line of 54 becomes 37.8.
    if (!LudoLang::Chinese()) look.size = TranslatedScale * look.size;
    look.align = Align::UpperLeft;
    return Kit::Text(column, text, Place::Fill(), look).SetFit({.flow = true});
}

void AddHead(UiObject column, std::string_view text) {
    Paragraph(column, text, {.size = 60, .bold = true, .color = HeadInk});
}

void AddBody(UiObject column, std::string_view text, Color ink) {
    Paragraph(column, text, {.size = 54, .color = ink}).SetLineSpacing(1.12f);
}

/// A slim bar beside a list that shows how much of it is in view: without it nothing tells that there is more below.
class ScrollThumb final : public Widget {
public:
    explicit ScrollThumb(ScrollView& scrolled) : view(scrolled) {}

private:
    // Placed late in the frame, so that the bar follows the scrolling done in the same frame.
    void LateUpdate() override {
        // The range is what lies beyond the window. With a window of 400 and a range of 600 the
        // bar is 0.4 of the height; at offset 300 it spans 0.3 to 0.7, and at 600 it rests on the
        // bottom.
        const float window = view->Area().Height(), whole = window + view->Range();
        const float top = 1 - view->Offset() / whole;
        Put(*this, Place::Box(1, top - window / whole, 1, top).Inset(-12, 0, 4, 0));
        // A list that fits has no range, so the bar would fill the whole height and is switched
        // off.
        Owner().Get<Image>()->SetEnabled(whole > window);
    }

    Ref<ScrollView> view;
};

void AddDetails(UiObject body, const RoomDetail& room, int mySeat) {
    // The lower inset of 136 keeps the list above the close key, which reaches up to 24 + 92 =
    // 116. The upper one of 280 starts it below the dividing line at 262.
    ScrollView& list = Kit::List(body, "结算窗", "结算正文", Place::Fill().Inset(16, 136, 16, 280),
                                 {.spacing = 16, .padding = {.left = 64, .right = 40, .top = 12, .bottom = 16}});
    Kit::Plate(list, "滑块", {}, Skin::Rounded(4, Gold.WithAlpha(0.6f))).Owner().Add<ScrollThumb>(list);

    UiRect& column = list.Content();
    AddHead(column, "你的这一局");
    AddBody(column, EndMineLine(room.SeatAt(mySeat)), {1, 0.94f, 0.78f});
    AddHead(column, "四家名次");
    for (const int seat : SeatsByPlace(room)) AddBody(column, EndRankLine(room, seat), SeatStyle::SeatColors[seat]);
}

}  // namespace

EndPrompt& EndPrompt::Open(UiObject matchCanvas, const RoomDetail& room, int seat, Choices choices) {
    auto& prompt = Kit::Node(matchCanvas, "再来或离开").Owner().Add<EndPrompt>(room.id, seat, std::move(choices));
    prompt.ShowEndPopup(room);
    // No ready key exists yet, so this just stores the flag for when the keys are made.
    prompt.Follow(room);

    if (room.SeatAt(seat).place == 1) {
        LudoSfx::Win();
    } else {
        LudoSfx::Lose();
    }
    if (EntryStake(room) > 0) LudoSfx::Coin();
    return prompt;
}

void EndPrompt::Follow(const RoomDetail& room) {
    ready = room.SeatAt(mySeat).ready;
    PaintReady();
}

void EndPrompt::ShowEndPopup(const RoomDetail& room) {
    popup = Kit::Screen(&Owner(), "输赢", PopupOrder).Owner();
    Kit::Shade(*popup, "遮罩", {0.02f, 0.04f, 0.08f, 0.62f});
    Image& rim = Kit::Card(*popup, "金边", Place::Box(0.04f, 0.05f, 0.72f, 0.95f), Skin::Rounded(Corner, Gold));
    // Inset by 4 with a corner smaller by 4, so the gold rim keeps an even width round the bends.
    Image& body = Kit::Card(rim, "结果", Place::Fill(4), Skin::Rounded(Corner - 4, {0.05f, 0.07f, 0.12f, 0.96f}));
    Kit::Glaze(body, Corner - 4, Kit::NightGloss);
    Kit::Picture(body, "飞行员", Place::Pin(Anchor::TopRight, {-56, -16}, Vec2{PilotSize}), LobbyKit::Pilot(mySeat));
    Kit::Plate(body, "分隔", Place::Row(262, 2, 72), Gold.WithAlpha(0.45f));

    // Both lines keep clear of the pilot, which a long or right-to-left head line would otherwise run under.
    Kit::Text(body, fmt::format("你第{}名", room.SeatAt(mySeat).place),
              Place::Row(16, 108, 72).Inset(0, 0, PilotSize, 0),
              {.size = 88, .bold = true, .color = HeadInk, .align = Align::MiddleLeft});
    // The head line ends at 16 + 108 = 124, where this one begins. It ends at 244, short of the
    // dividing line, and shrinks if its text is too long.
    Kit::Text(body, EndTableLine(room, mySeat), Place::Row(124, 120, 72).Inset(0, 0, PilotSize, 0),
              Kit::Shrinking(TextLook{.size = 52, .color = {1, 0.86f, 0.55f, 0.9f}, .align = Align::MiddleLeft}));
    AddDetails(body, room, mySeat);

    const KeyWidget close =
        Kit::Key(body, "关闭", Place::Pin(Anchor::Bottom, {0, 24}, {360, 92}),
                 {.skin = Skin::Rounded(Corner, Gold), .size = 48, .ink = {0.15f, 0.1f, 0.02f}}, [this] {
                     popup.Reset();
                     // The keys appear once the popup is gone, so the player sees the result
                     // before choosing.
                     ShowChoices();
                 });
    Kit::Glaze(close, Corner, Kit::GoldGloss);
}

void EndPrompt::ShowChoices() {
    const KeyWidget leave =
        Kit::Key(*this, "离开", Place::Pin(Anchor::Bottom, {-140, 28}, {220, 56}),
                 {.skin = Skin::Rounded(Corner, {0.05f, 0.07f, 0.11f, 0.92f}), .size = 22}, choices.leave);
    readyKey = Kit::Key(*this, "准备", Place::Pin(Anchor::Bottom, {140, 28}, {240, 56}),
                        {.skin = Skin::Rounded(Corner, {0, 0.478f, 1}), .size = 22}, [this] { Run(ReadyAgain()); });
    for (const KeyWidget& key : {leave, readyKey}) Kit::Glaze(key, Corner);
    // A snapshot may have marked the player ready while the popup was open, and the new key has to
    // show it.
    PaintReady();
}

void EndPrompt::PaintReady() {
    if (!readyKey) return;
    readyKey.button->SetInteractable(!ready && !asking);
    readyKey.caption->SetText(ready ? "已准备" : "准备");
}

Task EndPrompt::ReadyAgain() {
    // Set before the request goes out, so the key cannot be pressed a second time while the answer
    // is awaited.
    asking = true;
    PaintReady();
    const RoomReply reply = co_await LobbyApi::PostRoom(roomId, "/ready");
    // Cleared on refusal as well, which makes the key usable again.
    asking = false;
    PaintReady();
    if (!reply.accepted) co_return;

    LudoSfx::Ready();
    // Accepted without a room in the reply: the key stays as it is until `Follow` brings the new
    // state.
    if (!reply.room) co_return;
    // This answer may already start the next match, and then the room is handed on instead of
    // repainting the key.
    if (reply.room->Running()) co_return choices.nextMatch(*reply.room);
    Follow(*reply.room);
}

}  // namespace ludo
