/*
 * Builds the lobby's small cards, each on a dimming layer over the canvas. The keys get their
 * actions from `Closing`, which takes the whole layer away and then runs the caller's callback, so
 * a callback may put up another card at once. Nothing is returned to the caller: the answer comes
 * only through the callback, and cancelling or tapping beside a card calls nothing.
 */
#include "lobby/lobby_sheets.h"

#include "engine/core/utf.h"
#include "lobby/lobby_widgets.h"
#include "lobby/room_records.h"
#include "look/glaze.h"
#include "look/riziviraz.h"

namespace ludo::LobbySheets {
namespace {

using namespace LobbyKit;

constexpr Color Dim{0.02f, 0.04f, 0.08f, 0.62f};
constexpr Color InviteDim = Dim.WithAlpha(0.72f);
constexpr int LongestCode = 8;

// Holds the layer's object rather than the card, so that the dimming goes too. An empty `then`
// makes a key that only closes.
Kit::Action Closing(Image& layer, Kit::Action then = {}) {
    return [sheet = Ref{layer.Owner()}, then = std::move(then)] {
        sheet->Destroy();
        if (then) then();
    };
}

}  // namespace

void AskCode(Object& canvas, std::string_view title, std::string_view action, std::function<void(std::string)> done) {
    Image& layer = Kit::Shade(canvas, "口令层", Dim);
    Image& card = Kit::Card(layer, "口令卡", Place::Centered(720, 320), Riziviraz::Panel());
    FittedText(card, title, Place::At(40, 28, 640, 52), {.size = 34, .bold = true});
    // Only the upper length is enforced here, so `done` can also get an empty or a shorter code.
    TextField& field = TinyField(card, "4到8位数字", Place::At(80, 110, 560, 72)).SetLimit(LongestCode);

    // The text is read after the layer's `Destroy`, which works because destruction waits for the
    // end of the frame. Copying the text earlier would give what stood there when the card was
    // built.
    field.onSubmit = Closing(layer, [typed = Ref{field}, done = std::move(done)] { done(Utf::Trim(typed->Text())); });
    HeadPill(card, "取消", FromTopRight(40, 210, 180, 68), Pill::Plain, Closing(layer));
    // The same action as the field's submit, so the keyboard and the key cannot differ.
    HeadPill(card, action, FromTopRight(240, 210, 180, 68), Pill::Amber, field.onSubmit);
}

void ShowNotice(Object& canvas, std::string_view message, Kit::Action again) {
    Image& layer = Kit::Shade(canvas, "提示层", Dim);
    Image& card = Kit::Card(layer, "提示卡", Place::Centered(640, 280), LudoFinish::Glass());
    Kit::Deepen(card);
    FittedText(card, message, Place::At(36, 40, 568, 96), {.size = 32, .bold = true});
    HeadPill(card, "重新输入", FromTopRight(220, 168, 200, 68), Pill::Amber, Closing(layer, std::move(again)));
}

void AskGame(Object& canvas, std::function<void(std::string_view kind)> chosen) {
    // The layer does not exist yet when this action is made, so it is looked up by name at the
    // time of the tap.
    Image& layer = Kit::Shade(canvas, "邀请层", InviteDim, [root = Ref{canvas}] {
        if (Object* open = root->Find("邀请层")) open->Destroy();
    });
    Image& card = Kit::Sheet(layer, "邀请卡", Place::Centered(640, 320), LudoFinish::Glass());
    Kit::Deepen(card);
    FittedText(card, "邀请好友", Place::At(36, 28, 568, 56), {.size = 36, .bold = true});
    FittedText(card, "选一桌，链接复制好就发给好友。", Place::At(36, 92, 568, 40),
               {.size = 24, .color = Color::White.WithAlpha(0.82f)});

    // `kind` is kept as a view in the key's action, so it must refer to text that outlives the
    // card, as the constants below do. `chosen` is copied because both keys need it.
    const auto offer = [&](std::string_view kind, float right) {
        HeadPill(card, kind, FromTopRight(right, 180, 240, 84), Pill::Amber,
                 Closing(layer, [chosen, kind] { chosen(kind); }));
    };
    // On the card of 640 units, 340 from the right puts this key at 60 to 300 and the next at 340
    // to 580, which leaves equal margins of 60.
    offer(KindLudo, 340);
    offer(KindIndia, 60);
}

void OfferLink(Object& canvas, std::string_view link, Kit::Action copy) {
    Image& layer = Kit::Shade(canvas, "邀请层", InviteDim);
    Image& card = Kit::Card(layer, "邀请卡", Place::Centered(760, 300), LudoFinish::Glass());
    Kit::Deepen(card);
    FittedText(card, "发给好友", Place::At(28, 24, 704, 52), {.size = 34, .bold = true});
    Kit::PlainText(card, link, Place::At(28, 88, 704, 48),
                   Kit::Shrinking(TextLook{.size = 22, .color = {1, 0.86f, 0.45f}}));
    HeadPill(card, "复制链接", FromTopRight(250, 176, 260, 80), Pill::Amber, Closing(layer, std::move(copy)));
}

}  // namespace ludo::LobbySheets
