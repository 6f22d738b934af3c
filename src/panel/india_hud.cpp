/*
 * Fills the India board's top bar: portrait, name and balance on the left, then the seat chips,
 * which share the room up to the gear, with a status line under the board. ShowTurn just stores
 * the turn and the numbers; PaintChips reads them when the base class's LateUpdate calls it.
 * FitBar runs before that whenever the layout changes, so chips and status line measure a bar that
 * is already placed.
 */
#include "panel/india_hud.h"

#include "account/ludo_account_ui.h"
#include "guess/ludo_guess_ui.h"
#include "look/board_view.h"
#include "look/painting.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

constexpr int CanvasOrder = 80;
/// How many times as wide as the others a chip with an open guess is.
constexpr float GuessedWeight = 1.55f;
constexpr float StatusHeight = 52;
constexpr float StatusPadding = 28;

SpritePtr Portrait(int seat) {
    static PaintOnce<int> portraits;
    const SpritePtr& picture = portraits.Get(seat, [seat] {
        const TexturePtr texture = Texture::Load(fmt::format("India/Seat{}", seat));
        return texture ? Sprite::Create(texture) : nullptr;
    });
    return picture ? picture : LudoFinish::Gem(seat);
}

}  // namespace

IndiaHud& IndiaHud::Open(Object& parent, HudSetup setup) {
    return Kit::Screen(&parent, "印度界面", CanvasOrder).Owner().Add<IndiaHud>(std::move(setup));
}

void IndiaHud::ShowTurn(int seat, bool won, const std::array<int, SeatCount>& progress) {
    mover = Clamp(seat, 0, SeatCount - 1);
    over = won;
    numbers = progress;
}

void IndiaHud::Say(std::string_view text) {
    status->SetText(text);
    statusPlate->SetVisible(!text.empty());
}

void IndiaHud::BuildBar() {
    portrait = Kit::Icon(*topBar, "我的", {}, Portrait(Clamp(setup.mySeat, 0, SeatCount - 1)));
    Kit::OnSilentTap(*portrait, LudoAccountUI::OpenMineNow);

    TextLook look{.bold = true, .align = Align::MiddleLeft, .shrinkTo = 10, .name = "昵称"};
    const bool named = SignIn::signedIn && !SignIn::userId.empty();
    nickname = named ? Kit::PlainText(*topBar, SignIn::userId, {}, look) : Kit::Text(*topBar, "玩家", {}, look);
    look.color = BalanceInk;
    look.name = "积分";
    balance = Kit::Text(*topBar, "积分", {}, look);

    for (const int seat : ChipOrder)
        chips[seat] = SeatChip{*topBar, fmt::format("分{}", seat), Portrait(seat), IndiaChipLayout};

    statusPlate = Kit::Plate(*this, "状态", {}, Skin::Rounded(StatusHeight / 2, {0.03f, 0.05f, 0.13f, 0.72f}));
    status = Kit::Text(*statusPlate, "", Place::Fill(4), {.size = 28, .color = LudoFinish::InkWarm, .shrinkTo = 14});
    statusPlate->SetVisible(false);
}

void IndiaHud::FitBar(const LudoSideFit& fit, float barHeight) {
    // The text starts 8 units right of the portrait, which ends at safeLeft + 12 + barHeight.
    const float textLeft = fit.safeLeft + barHeight + 20;
    const int textSize = RoundToInt(0.37f * barHeight);
    Put(*portrait, Place::Left(fit.safeLeft + 12, barHeight, barHeight));
    Put(*nickname, Place::Box(0, 0.49f, 0.284f, 0.945f).Inset(textLeft, 0, 0, 0));
    Put(*balance, Place::Box(0, 0.035f, 0.284f, 0.49f).Inset(textLeft, 0, 0, 0));
    nickname->SetFontSize(textSize).SetBestFit(10, textSize);
    balance->SetSize(textSize);
    statusPlate->Area().Place({BoardView::Width() / 2, 0}, {BoardView::Width() / 2, 0}, Anchor::Bottom,
                              {0, fit.safeBottom + 14}, {0, StatusHeight});
}

void IndiaHud::FitStatus() {
    // A bar of 1000 with a board width of 0.6 leaves 544, so a text of 300 gets a plate of 356 and
    // one of 600 is held to 544.
    const float room = BoardView::Width() * topBar->Area().Width() - 2 * StatusPadding;
    statusPlate->Area().SetWidth(std::min(room, status->PreferredWidth() + 2 * StatusPadding));
}

void IndiaHud::PaintChips() {
    // Without a focus ChipOf reports no guessed face, so once the match is over the chips are
    // equally wide.
    const std::optional<int> focus = over ? std::nullopt : std::optional{LudoGuessUI::TargetOf(mover)};
    std::array<ChipContent, SeatCount> contents;
    const auto weight = [&](int seat) { return contents[seat].guessedFace ? GuessedWeight : 1; };
    float total = 0;
    for (const int seat : ChipOrder) {
        contents[seat] = ChipOf(seat, std::to_string(numbers[seat]), focus);
        total += weight(seat);
    }

    const Vec2 bar = topBar->Area().Size();
    float left = 0.304f * bar.x;
    // The gear's position is negative, counted from the bar's right end. A bar of 1000 by 100 with
    // the gear at -16 gives left = 304 and span = 580: 145 for each chip, or about 198 for a
    // single guessed chip and 127 for the others.
    const float span = bar.x + gear->Area().Position().x - bar.y - left;
    for (const int seat : ChipOrder) {
        const float width = span * weight(seat) / total;
        // The box has no width of its own, so the insets set both edges: left + 6 and left + width
        // - 6, which leaves 12 units between neighbours.
        const Place place = Place::Box(0, 0.105f, 0, 0.895f).Inset(left + 6, 0, 6 - left - width, 0);
        chips[seat].Show(contents[seat], place, bar.y, Guess().Winning(seat));
        left += width;
    }
    FitStatus();
}

}  // namespace ludo
