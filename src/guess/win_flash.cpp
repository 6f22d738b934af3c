/*
 * Play sets the banner's words and a deadline on the real clock, and Update works out every alpha
 * from the time left. Winning answers from a second deadline that belongs to the last winning
 * seat.
 */
#include "guess/win_flash.h"

#include <fmt/format.h>

#include "match/rules/seat.h"

namespace ludo {
namespace {

constexpr double FlashSeconds = 1.8;
constexpr double FadeSeconds = 1.2;
constexpr int BannerHeight = 52;

std::string WinWords(const GuessBet& won) {
    if (won.kind == GuessKind::Sum) return fmt::format("猜中了！和 {}", won.pick);
    // The result decides the word, not the pick: 5 gives 单 and 4 gives 双.
    if (won.kind == GuessKind::Parity) return fmt::format("中了！{}", won.result % 2 == 1 ? "单" : "双");
    return fmt::format("中了！第一颗 {}", won.result);
}

}  // namespace

void WinFlash::Play(const GuessBet& won) {
    winFlashUntil = Clock::RealNow() + FlashSeconds;
    winBanner->SetText(WinWords(won));
    // A win without a target seat still flashes, but leaves an earlier seat and its deadline as
    // they were.
    if (!IsSeat(won.targetSeat)) return;
    winSeat = won.targetSeat;
    winUntil = winFlashUntil;
}

bool WinFlash::Winning(int seat) const {
    return seat == winSeat && Clock::RealNow() < winUntil;
}

void WinFlash::Wake() {
    // All three parts start at alpha 0, so nothing shows before the first win.
    winFlash = Kit::Plate(*this, "中奖闪", Place::Fill(), Skin::Rounded(8, {1, 0.85f, 0.25f, 0}));
    // The banner is gold on gold and lies over the keys' captions, so it has a backing.
    const Place band = Place::Row(300, BannerHeight, 10).Moved(0, -BannerHeight / 2).Pivoted(Anchor::Center);
    backing = Kit::Plate(*this, "中奖条", band, Skin::Rounded(BannerHeight / 2, {0.07f, 0.09f, 0.14f, 0}));
    winBanner = Kit::Text(*backing, "", Place::Fill(), {.size = 32, .bold = true, .color = {1, 0.92f, 0.35f, 0}});
}

void WinFlash::Update() {
    const double now = Clock::RealNow();
    // Stays at 1 for the first 0.6 seconds, then falls evenly; with 0.6 seconds left it is 0.5.
    const float fade = Clamp01((winFlashUntil - now) / FadeSeconds);
    // Flickers between 0.34 and 0.76, scaled by the fade.
    winFlash->SetAlpha((std::abs(std::sin(14 * now)) * 0.42f + 0.34f) * fade);
    backing->SetAlpha(fade);
    winBanner->SetAlpha(fade);
    if (fade > 0) backing->Owner().SetLocalScale(1 + 0.08f * std::sin(10 * now));
}

}  // namespace ludo
