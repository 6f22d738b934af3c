/*
 * Builds one seat of the waiting room from a room snapshot. OfferFor first decides what the viewer
 * may do with the seat; BuildSeatCard then lays the pilot, name, status and key over the plate,
 * and the offer settles which of the last two appear and how they share the bottom strip. All
 * boxes are fractions of the card, and text sizes are fractions of its height.
 */
#include "lobby/seat_card.h"

#include <fmt/format.h>

#include "lobby/lobby_widgets.h"
#include "look/login_marks.h"
#include "look/ludo_lang.h"
#include "look/painting.h"
#include "look/riziviraz.h"
#include "look/seat_style.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

using namespace LobbyKit;
using LudoFinish::InkWarm;

/// A disc for one character, a pill for a word.
void AddBadge(Image& card, int seat) {
    constexpr Color Dark{0.05f, 0.1f, 0.17f};
    constexpr std::array BadgeInks{Dark, Color::White, Color::White, Dark};
    // The pill ends at 0.42 of the card's width, the disc at 0.246, since other languages than
    // Chinese need room for a word.
    const bool word = !LudoLang::Chinese();
    const Place place = word ? Place::Box(0.06f, 0.86f, 0.42f, 0.96f) : Place::Box(0.06f, 0.827f, 0.246f, 0.95f);
    Image& badge = Kit::Plate(card, "队标", place, Skin::Rounded(28, SeatStyle::SeatColors[seat]));
    FittedText(badge, SeatWords[seat], word ? Place::Box(0.1f, 0, 0.9f, 1) : Place::Fill(),
               {.size = (word ? 0.055f : 0.072f) * card.Area().Height(), .bold = true, .color = BadgeInks[seat]});
}

void AddPilot(Image& card, int seat, bool occupied) {
    const Color color = SeatStyle::SeatColors[seat];

    Kit::Plate(card, "队色", Place::Box(0.03f, 0.36f, 0.97f, 0.995f),
               Skin::Art(Shapes::SoftDisc(), color.WithAlpha(occupied ? 0.65f : 0.15f)));
    SquarePicture(card, "停机位", "飞行员", Place::Box(0.09f, 0.415f, 0.91f, 0.932f), Pilot(seat))
        .SetColor(occupied ? Color::White : Color{0.8f, 0.85f, 1, 0.32f});
    AddBadge(card, seat);
    Kit::Plate(card, "队色线", Place::Box(0.1f, 0.382f, 0.9f, 0.39f), color);
}

void AddName(Image& card, const RoomSeat& seat) {
    const float height = card.Area().Height();
    const bool mine = seat.HeldBy(SignIn::userId);
    if (mine) {
        FittedText(card, "我", Place::Box(0.78f, 0.827f, 0.95f, 0.95f),
                   {.size = 0.07f * height, .bold = true, .color = InkWarm});
    }

    const Place place = Place::Box(0.045f, 0.211f, 0.955f, 0.371f);
    const TextLook look{.size = 0.091f * height, .bold = true, .color = mine ? InkWarm : Color::White};
    // The bot test comes first in the label too, because a bot's seat may still carry an id that
    // must not be shown.
    if (seat.bot || seat.player.empty()) {
        FittedText(card, seat.bot ? "机器人" : "空位", place, look);
    } else {
        Kit::PlainText(card, seat.player, place, Kit::Shrinking(look));
    }
}

void AddStatus(Image& card, const RoomSeat& seat, bool besideKey) {
    constexpr Color ReadyInk{0.41f, 1, 0.76f};
    // A player who was ready and then left does not count as ready: they get the text for "gone".
    const bool ready = seat.bot || (seat.ready && !seat.away);
    // Beside a key the text ends at 0.46, short of the key's left edge at 0.49. A ready seat
    // starts at 0.31 to leave room for the tick; that case never meets a kick key, which is
    // offered only for seats that are not ready or away.
    const float left = besideKey ? 0.06f : ready ? 0.31f : 0.14f;
    const std::string_view status = ready ? "已准备" : seat.away ? "已离开" : "未准备";

    FittedText(card, status, Place::Box(left, 0.05f, besideKey ? 0.46f : 0.86f, 0.202f),
               {.size = 0.069f * card.Area().Height(), .bold = true, .color = ready ? ReadyInk : InkWarm});
    if (!ready) return;
    Kit::Icon(card, "就绪", Place::Box(0.237f, 0.087f, 0.317f, 0.165f), LoginMarks::Get(LoginMarks::Tick), ReadyInk);
}

void AddKey(Image& card, SeatOffer offer, Kit::Action action) {
    // 0.158 is the key's height in the card, 0.204 - 0.046, and the text takes 0.42 of it. Change
    // it together with the boxes below.
    const TextSize size = 0.158f * 0.42f * card.Area().Height();
    if (offer == SeatOffer::Kick) {
        Kit::Key(card, "请离", Place::Box(0.49f, 0.046f, 0.934f, 0.204f), PillLook(Pill::Plain, size),
                 std::move(action));
    } else {
        Kit::Key(card, offer == SeatOffer::Sit ? "坐下" : "准备", Place::Box(0.17f, 0.046f, 0.83f, 0.204f),
                 PillLook(Pill::Amber, size), std::move(action));
    }
}

}  // namespace

bool ActsAsOwner(const RoomDetail& room, std::string_view viewer) {
    return !viewer.empty() && room.owner == viewer && !room.Running();
}

// The order of the tests matters: a free seat, then the viewer's own, then somebody else's. So an
// owner whose own seat is not ready gets Ready there, never Kick.
SeatOffer OfferFor(const RoomDetail& room, int seat, std::string_view viewer) {
    const RoomSeat& taken = room.SeatAt(seat);
    if (!taken.Occupied()) return room.SeatOf(viewer) ? SeatOffer::None : SeatOffer::Sit;
    if (taken.HeldBy(viewer)) return taken.ready || room.Running() ? SeatOffer::None : SeatOffer::Ready;
    // Someone who is ready but away still holds up the start, so the owner can remove them; a
    // ready player who is present, or a bot, cannot be kicked.
    const bool holdsUp = !taken.bot && (taken.away || !taken.ready);
    return holdsUp && ActsAsOwner(room, viewer) ? SeatOffer::Kick : SeatOffer::None;
}

Image& BuildSeatCard(UiObject parent, const Place& place, const RoomDetail& room, int seat,
                     std::function<void(SeatOffer)> take) {
    const RoomSeat& taken = room.SeatAt(seat);
    const SeatOffer offer = OfferFor(room, seat, SignIn::userId);

    Image& card = Kit::Plate(parent, fmt::format("座{}", seat), place, Riziviraz::Panel());
    AddPilot(card, seat, taken.Occupied());
    AddName(card, taken);
    // The Ready key spans 0.17 to 0.83 of the same strip, so the status gives way to it.
    if (taken.Occupied() && offer != SeatOffer::Ready) AddStatus(card, taken, offer == SeatOffer::Kick);
    // The callback owns copies of `take` and the offer, as it runs long after this function has
    // returned.
    if (offer != SeatOffer::None) AddKey(card, offer, [take = std::move(take), offer] { take(offer); });
    return card;
}

}  // namespace ludo
