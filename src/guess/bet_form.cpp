/*
 * Builds the keys for a guess and a stake, keeps what is chosen and turns it into a wager on
 * request. The keys for mode, pick and stake change that state and then run PaintChoices, which
 * redraws from it. Bounds and odds come in through TakeTerms, and a typed stake is checked against
 * the bounds only in Read. Fit places what Wake has built, so it must not run before it.
 */
#include "guess/bet_form.h"

#include <charconv>

#include <fmt/format.h>

#include "look/riziviraz.h"

namespace ludo {
namespace {

// The values index both Modes and picks, so the rows of Modes must keep this order.
enum Mode { FaceMode, ParityMode, SumMode, ModeCount };

struct ModeTerms {
    std::string_view caption;
    std::string_view kind;
    /// Of the names of its keys.
    std::string_view prefix;
    // Keys are made from lowest to highest without gaps, so a pick is lowest plus the index of its
    // key: in sum mode the key at index 7 stands for 10.
    int lowest, highest, firstChoice;
    // A pointer to member, so that one loop in Fit serves each mode with its own grid.
    KeyGrid DockLayout::* grid;
};

constexpr std::array<ModeTerms, ModeCount> Modes{{
    {"报点数", GuessKind::Face, "点", 1, 6, 3, &DockLayout::faces},
    {"报单双", GuessKind::Parity, "", 1, 2, 1, &DockLayout::parities},
    {"报总和", GuessKind::Sum, "和", 3, 18, 10, &DockLayout::sums},
}};

// stakeBtn has three places, the last for the typed stake. A third preset would need a larger
// array there, or the custom key would overwrite it.
constexpr std::array StakeOpts{10, 50};
constexpr int StakeDigits = 6;
constexpr int ChipRows = 8;
constexpr Color InkOnAmber{0.16f, 0.1f, 0.03f};
constexpr Color PlaceholderInk{0.26f, 0.14f, 0.04f, 0.85f};
/// Between the banner's two pictures, and too low for a second line at any good size.
constexpr Place BannerLine = Place::Box(0.47f, 0.12f, 0.795f, 0.88f).Inset(6, 0, 6, 0);
constexpr Place WithinRim = Place::Box(0.08f, 0.08f, 0.92f, 0.92f);

std::string PickCaption(int mode, int pick) {
    if (mode == ParityMode) return pick == 1 ? "单" : "双";
    return std::to_string(pick);
}

KeyWidget ChoiceKey(UiObject parent, std::string_view prefix, std::string_view caption, Kit::Action action) {
    const KeyLook look{.captionPlace = WithinRim, .shrinkTo = 12, .name = fmt::format("{}{}", prefix, caption)};
    return Kit::Key(parent, caption, {}, look, std::move(action));
}

void PaintKey(const KeyWidget& key, bool chosen) {
    key.Paint(chosen ? Riziviraz::Gold() : Riziviraz::Key(), chosen ? LudoFinish::InkBrown : LudoFinish::InkWarm);
}

void FitKey(const KeyWidget& key, const Place& place, TextSize fontSize) {
    Put(key, place);
    key.caption->SetSize(fontSize);
}

void FitKeys(std::span<const KeyWidget> keys, const KeyGrid& grid) {
    for (int i = 0; i < std::ssize(keys); ++i) FitKey(keys[i], grid.At(i), grid.fontSize);
}

}  // namespace

void BetForm::Wake() {
    stakeStrip = Kit::Plate(*this, "注码底板", {}, Riziviraz::Strip());
    targetBanner = Kit::Key(
        *this, "", {},
        {.skin = Skin::Art(Riziviraz::Title()), .captionPlace = BannerLine, .shrinkTo = 16, .name = "可猜对象"},
        [this] {
            notice->Clear();
            // The mode runs 0, 1, 2 and back: (2 + 1) % 3 is 0. Each mode keeps its own pick, so
            // coming round again finds it still chosen.
            SetMode((guessMode + 1) % ModeCount);
        });
    BuildPicks();
    BuildStakes();
    confirm = Kit::Key(
        *this, "确认报点", {},
        {.skin = Skin::Art(Riziviraz::Confirm()), .ink = InkOnAmber, .captionPlace = WithinRim, .name = "确认"},
        onConfirm);

    // The side panel has no room for the odds and the latest bets.
    oddsLine = Kit::Text(*this, "", {}, {.size = 22, .color = Color::White.WithAlpha(0.7f), .name = "倍数"});
    oddsLine->SetVisible(false);
    for (int row = 0; row < ChipRows; ++row) Kit::Node(*this, fmt::format("记{}", row)).Owner().SetActive(false);

    // Both calls run PaintChoices, which uses the banner, the picks and the stake field, so they
    // come after all of these are built. SetMode also hides the keys of the other two modes, whose
    // grids cover the same area.
    TakeTerms({});
    SetMode(FaceMode);
}

void BetForm::BuildPicks() {
    for (int mode = 0; mode < ModeCount; ++mode) {
        const ModeTerms& terms = Modes[mode];
        picks[mode].pick = terms.firstChoice;
        for (int pick = terms.lowest; pick <= terms.highest; ++pick) {
            picks[mode].keys.push_back(ChoiceKey(*this, terms.prefix, PickCaption(mode, pick), [this, mode, pick] {
                picks[mode].pick = pick;
                PaintChoices();
            }));
        }
    }
}

void BetForm::BuildStakes() {
    for (std::size_t i = 0; i < StakeOpts.size(); ++i) {
        stakeBtn[i] = ChoiceKey(*this, "注", std::to_string(StakeOpts[i]), [this, i] { ChooseStake(StakeOpts[i]); });
    }
    stakeBtn.back() = ChoiceKey(*this, "注", "自定义", [this] { OpenCustomStake(); });

    const FieldLook look{
        .skin = Color::Clear, .bold = true, .ink = InkOnAmber, .align = Align::Center, .name = "自定义金额"};
    // The field is a child of the last stake key and fills it. PaintChoices shows either the field
    // or the key's caption, not both.
    stakeInput = Kit::Field(stakeBtn.back(), "", Place::Fill(), look).SetDigitsOnly().SetLimit(StakeDigits);
    stakeInput->Placeholder().SetColor(PlaceholderInk);
}

void BetForm::Fit(const DockLayout& layout) {
    FitKey(targetBanner, layout.banner, layout.bannerFont);
    for (int mode = 0; mode < ModeCount; ++mode) FitKeys(picks[mode].keys, layout.*Modes[mode].grid);
    Put(*stakeStrip, layout.stakeStrip);
    FitKeys(stakeBtn, layout.stakes);
    for (LudoText* text : stakeInput->Owner().AllInChildren<LudoText>()) text->SetSize(layout.fieldFont);
    FitKey(confirm, layout.confirm, layout.confirmFont);
}

void BetForm::TakeTerms(const GuessData& data) {
    // A list with fewer than 16 entries leaves the former odds in place, and entries past the 16th
    // are ignored. Slot 0 belongs to the sum 3 and slot 15 to the sum 18.
    if (data.sumOdds.size() >= sumOdds.size()) std::copy_n(data.sumOdds.begin(), sumOdds.size(), sumOdds.begin());
    // A bound of zero or less keeps the former one, so stakeMin stays positive. ReadCustomStake
    // relies on that to refuse an empty field.
    if (data.stakeMin > 0) stakeMin = data.stakeMin;
    if (data.stakeMax > 0) stakeMax = data.stakeMax;
    stakeInput->Placeholder().SetText(fmt::format("{}-{}", stakeMin, stakeMax));
    PaintChoices();
}

std::optional<Wager> BetForm::Read() {
    // The typed amount reaches stake only here. Until then stake still holds the last preset or
    // the last amount that passed.
    if (customStake && !ReadCustomStake()) return std::nullopt;
    return Wager{Modes[guessMode].kind, picks[guessMode].pick, stake};
}

void BetForm::SetMode(int mode) {
    guessMode = mode;
    for (int each = 0; each < ModeCount; ++each) {
        for (const KeyWidget& key : picks[each].keys) key.plate->SetVisible(each == mode);
    }
    PaintChoices();
}

void BetForm::ChooseStake(int points) {
    customStake = false;
    stake = points;
    PaintChoices();
}

void BetForm::OpenCustomStake() {
    customStake = true;
    // Makes the field visible before it is emptied and given the focus.
    PaintChoices();
    stakeInput->SetText("").Focus();
    TellBounds();
}

bool BetForm::ReadCustomStake() {
    const std::string typed = stakeInput->Text();
    int value = 0;
    // An empty field leaves value at 0, which falls below stakeMin and is refused like any stake
    // that is too low. The limit of six digits keeps the number at 999999 or less, well within an
    // int.
    std::from_chars(typed.data(), typed.data() + typed.size(), value);
    if (value < stakeMin || value > stakeMax) {
        TellBounds();
        return false;
    }
    stake = value;
    return true;
}

void BetForm::TellBounds() {
    notice->Show(fmt::format("最少 {}，最多 {}", stakeMin, stakeMax));
}

void BetForm::PaintChoices() {
    const ModeTerms& terms = Modes[guessMode];
    const auto& [keys, pick] = picks[guessMode];
    targetBanner.caption->SetText(terms.caption);
    for (int i = 0; i < std::ssize(keys); ++i) PaintKey(keys[i], terms.lowest + i == pick);

    // While a typed stake is in use no preset is lit, even if the amount equals one, such as a
    // typed 50.
    for (std::size_t i = 0; i < StakeOpts.size(); ++i) PaintKey(stakeBtn[i], !customStake && stake == StakeOpts[i]);
    PaintKey(stakeBtn.back(), customStake);
    stakeBtn.back().caption->SetVisible(!customStake);
    stakeInput->SetVisible(customStake);

    if (guessMode == FaceMode) return;
    // Sum mode looks up the odds by the distance from the lowest sum: pick 10 reads slot 10 - 3 =
    // 7. Parity shows a fixed 1, and face mode has returned above, leaving the text as it was.
    oddsLine->SetText(fmt::format("倍数 1:{}", guessMode == SumMode ? sumOdds[pick - terms.lowest] : 1));
}

}  // namespace ludo
