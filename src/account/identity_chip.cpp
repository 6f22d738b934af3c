/*
 * Lays out and refreshes the account bar. Wake creates the parts without places, and Update gives
 * them their places once it has measured the canvas. IdentityLayout::For does the arithmetic and
 * touches no widget, while Fit applies its result. Layout is repeated only when the canvas or the
 * folded state differs from what was last laid out, and the points text only when the balance
 * differs.
 */
#include "account/identity_chip.h"

#include "account/account_style.h"
#include "account/ludo_account_ui.h"
#include "account/portrait.h"
#include "look/board_view.h"
#include "look/points_text.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

constexpr Color BoardGold{0.83f, 0.7f, 0.46f};

}  // namespace

IdentityLayout IdentityLayout::For(const LudoSideFit& canvas, bool folded) {
    IdentityLayout layout;
    const float bar = layout.height = LudoScreen::PhonePx(canvas.canvasH, LudoScreen::PhoneBarPx);
    // The upper bound is never below the lower one: a bar of 40 gives the range 56 to 56, and a
    // bar of 60 gives 57.6 within 56 to 58.
    layout.avatar = Clamp(0.96f * bar, 56, std::max(bar - 2, 56.f));
    layout.key = 1.35f * bar;
    layout.nameX = layout.avatar + 24;
    layout.nameWidth = std::max(1.7f * bar, 128.f);
    layout.pointsX = layout.nameX + layout.nameWidth + 8;
    layout.pointsWidth = std::max(2.2f * bar, 150.f);

    // With a bar of 60 on a canvas 1280 wide, the points start at 81.6 + 128 + 8 = 217.6 and the
    // chip needs 217.6 + 150 + 20 = 387.6, below the cap of 588.8.
    float width = std::min(layout.pointsX + layout.pointsWidth + 20, std::max(0.46f * canvas.canvasW, 320.f));
    if (!folded) {
        width = std::max(width, 0.4f * canvas.canvasW - 28);
        // The points get what the keys leave. In the same example the width grows to 484, two keys
        // of 81 and 28 units of gaps take 190, and 76.4 remain. The 28 covers the 8 units at the
        // edge, 8 between the keys and 12 before them.
        layout.pointsWidth = std::max(width - layout.pointsX - (2 * layout.key + 28), 48.f);
    }
    // The chip starts further right by the safe margin, so it gives up that much width to keep its
    // right edge in place.
    layout.width = std::max(width - canvas.safeLeft, 160.f);
    return layout;
}

IdentityChip& IdentityChip::Open(Object& parent) {
    return Kit::Screen(&parent, "我的账号", AccountStyle::ChipOrder).Owner().Add<IdentityChip>();
}

void IdentityChip::Wake() {
    Widget::Wake();
    chip = Kit::Card(*this, "资料", {}, Color::Clear);
    avatar = Kit::Card(*chip, "头像", {}, AccountStyle::Rounded(AccountStyle::Gold));
    initial = Kit::PlainText(*avatar, SignIn::InitialOf(SignIn::userId), Place::Fill(),
                             {.bold = true, .color = {0.12f, 0.1f, 0.05f}, .overflow = true});
    LudoAccountUI::WatchMark(*avatar, initial.Get());

    name = Kit::PlainText(*chip, SignIn::userId, {}, {.bold = true, .align = Align::MiddleLeft, .shrinkTo = 11});
    goldLine = Kit::Text(*chip, "积分", {}, {.color = BoardGold, .align = Align::MiddleLeft, .shrinkTo = 12});

    const auto key = [&](std::string_view caption, Color ink, Kit::Action action) {
        const KeyLook look{.skin = LudoFinish::ClearGlass(), .bold = false, .ink = ink, .silent = true};
        return Kit::Key(*chip, caption, {}, look, std::move(action));
    };
    closeKey = key("注销", {1, 0.65f, 0.55f}, LudoAccountUI::AskCloseFromMatch);
    signOutKey = key("退出", {0.9f, 0.82f, 0.62f}, LudoAccountUI::SignOutNow);
}

void IdentityChip::PaintSeat() {
    // A loaded portrait keeps its own colour.
    if (!Portrait::Loaded()) avatar->SetColor(BoardGold);
}

void IdentityChip::Update() {
    // `shownBalance` starts empty, which differs from every number, so even a balance of 0 is
    // written on the first pass.
    if (std::exchange(shownBalance, SignIn::balance) != SignIn::balance) {
        goldLine->SetText(PointsText(SignIn::balance));
    }
    const LudoSideFit canvas = LudoUiFit::Measure(Area());
    if (canvas == laidFor && BoardView::SideFolded() == laidFolded) return;
    laidFor = canvas;
    laidFolded = BoardView::SideFolded();
    Fit();
}

void IdentityChip::Fit() {
    const IdentityLayout layout = IdentityLayout::For(laidFor, laidFolded);
    const float bar = layout.height;
    Put(*chip, Place::At(laidFor.safeLeft + 16, 0, layout.width, bar));
    Put(*avatar, Place::Left(12, layout.avatar, layout.avatar));
    initial->SetFontSize(TextSize{0.42f * layout.avatar});
    Put(*name, Place::Left(layout.nameX, layout.nameWidth, bar));
    name->SetBestFit(11, TextSize{0.42f * bar});
    Put(goldLine->SetSize(0.36f * bar), Place::Left(layout.pointsX, layout.pointsWidth, bar));

    float right = 8;
    // Placed from the right edge inwards, so "退出" is outermost and "注销" stands to its left.
    // Folding hides both keys but still places them.
    for (const KeyWidget& key : {signOutKey, closeKey}) {
        key.Owner().SetActive(!laidFolded);
        key.caption->SetSize(0.36f * bar);
        Put(key, Place::Right(right, layout.key, 0.72f * bar));
        right += layout.key + 8;
    }
}

}  // namespace ludo
