/*
 * Lays out and paints the chip of one seat: badge, word, number and, while a guess is open, a
 * small die and a waiting mark. A layout function given at construction turns content and width
 * into spans. Show runs it and Paint when content, size or language has changed, but sets place
 * and scale on every call. To fit a narrow chip, the classic layout lowers the font size step by
 * step, while the India one divides the width by an estimated number of ems.
 */
#include "panel/seat_chip.h"

#include "engine/core/utf.h"
#include "look/ludo_lang.h"
#include "look/painting.h"
#include "look/riziviraz.h"
#include "look/translation_table.h"
#include "match/rules/seat.h"

namespace ludo {
namespace {

constexpr std::string_view WaitingMark = "待开";
constexpr int DieCorner = 8;

/// For each face, the cells of a 3 x 3 grid that carry a pip: cell k is bit k.
constexpr std::array<unsigned, 7> ChipPips{
    0, 0b000'010'000, 0b100'000'001, 0b100'010'001, 0b101'000'101, 0b101'010'101, 0b101'101'101};

float DieRim(float side) {
    return std::max(2.f, 0.11f * side);
}

// Estimates in font sizes, with a Han character as 1: "+12" comes to 0.42 + 2 * 0.58 = 1.58.
float AdvanceInEms(char32_t character) {
    if (character == '+' || character == '-') return 0.42f;
    if (character >= '0' && character <= '9') return 0.58f;
    if (character == '?' || character == U'？') return 0.82f;
    return 1;
}

/// The width that a classic chip needs at font size `em`.
float NeededWidth(const ChipContent& content, float em, bool withMark) {
    // These numbers mirror the spacing in ClassicChipLayout and must change with it: left margin,
    // badge, gap before the number, slack in the number, right margin. In Chinese, a one-character
    // word with the number 12 needs 3.76 + 1 + 1.16 = 5.92 ems.
    float ems = 0.28f + 2.05f + 0.7f + 0.45f + 0.28f;
    float extra = ChipAdvance(content.word, em) + ChipAdvance(content.number, em);
    if (content.guessedFace) {
        ems += (1.25f - 2.05f) + 0.22f + 0.42f + 0.92f;
        extra += 2 * DieRim(0.92f * em);
    }
    if (withMark) {
        ems += 0.46f + 0.2f;
        extra += ChipAdvance(WaitingMark, em);
    }
    return ems * em + extra;
}

}  // namespace

float ChipAdvance(std::string_view text, float em) {
    if (text.empty()) return em;
    // Letters differ too much in width to be guessed at, and a word needs a space after it.
    if (!LudoLang::Chinese() && HasHan(text)) return (LudoLang::ShownWidth(text) + 0.2f) * em;
    float ems = 0;
    for (const char32_t character : Utf::Decode(text)) ems += AdvanceInEms(character);
    return ems * em;
}

ChipLayout ClassicChipLayout(const ChipContent& content, float width, float barHeight) {
    constexpr float SmallestEm = 12;
    constexpr int MostRounds = 28;
    const bool pending = content.guessedFace.has_value();

    float em = 0.4f * barHeight;
    bool withMark = pending;
    // Steps the size down to about 12, then gives up the waiting mark, then stops even if the chip
    // is still too narrow. Under a bar of 100 a step is 2, so 5.92 ems in a width of 200 bring the
    // size from 40 to 32. Reaching 12 takes at most 20 steps at any bar height, so the limit of 28
    // does not cut the search short.
    for (int round = 0; round < MostRounds && NeededWidth(content, em, withMark) > width; ++round) {
        if (em > SmallestEm) {
            em -= std::max(1.f, 0.02f * barHeight);
        } else if (!std::exchange(withMark, false)) {
            break;
        }
    }

    const float badge = (pending ? 1.25f : 2.05f) * em;
    const float word = ChipAdvance(content.word, em);
    const float number = 0.45f * em + ChipAdvance(content.number, em);
    const float spread = std::max(0.16f * em, (width - badge - word - number) / 4);

    ChipLayout layout{.fontSize = em, .badge = {pending ? 0.28f * em : spread, badge}, .waitingFontSize = em};
    layout.word = {layout.badge.x + badge + (pending ? 0.22f * em : spread), word + 0.12f * em};
    float end = layout.word.x + word;
    if (pending) {
        layout.die = {end + 0.42f * em, 0.92f * em};
        end = layout.die.x + layout.die.width + 2 * DieRim(layout.die.width);
    }
    if (withMark) {
        layout.waiting = {end + 0.46f * em, ChipAdvance(WaitingMark, em) + 0.2f * em};
        end = layout.waiting->x + layout.waiting->width;
    }
    // The number follows the last part by 0.7 em but is held inside the right margin: in that chip
    // of 200 at size 32 it would start at 145.4 and is moved back to 139.5.
    layout.number = {std::max(0.28f * em, std::min(end + 0.7f * em, width - 0.28f * em - number)), number};
    return layout;
}

ChipLayout IndiaChipLayout(const ChipContent& content, float width, float barHeight) {
    const bool pending = content.guessedFace.has_value();
    constexpr float MarkScale = 0.74f;
    const float wordEms = ChipAdvance(content.word, 1);
    const float markEms = std::max(2.2f, ChipAdvance(WaitingMark, MarkScale));
    const float ems = wordEms + (pending ? 7.8f + markEms : 5.4f);
    // Kept between 10 and 0.405 of the bar height, the floor winning. In Chinese, a one-character
    // word makes 6.4 ems without a guess, so a width of 128 under a bar of 100 gives 20; with a
    // guess it makes 11 ems, and a width of 220 gives 20 as well.
    const float unit = std::max(10.f, std::min(0.405f * barHeight, width / ems));
    const float margin = 0.23f * unit;
    const float badge = 2.22f * unit;
    const float letters = wordEms * unit;
    const float number = 1.95f * unit;

    ChipLayout layout{.fontSize = unit, .shrinks = true};
    layout.badge = {pending ? margin : std::max(margin, (width - badge - letters - 2.25f * unit) / 2), badge};
    layout.word = {layout.badge.x + badge + (pending ? 0.3f * unit : margin), letters + 0.2f * unit};
    if (!pending) {
        layout.number = {layout.word.x + margin + letters, number};
        return layout;
    }
    layout.die = {layout.word.x + 0.3f * unit + letters, 1.08f * unit};
    layout.waiting = {layout.die.x + 1.44f * unit, markEms * unit};
    layout.waitingFontSize = MarkScale * unit;
    layout.waitingPlateHeight = std::min(0.58f * barHeight, 1.35f * unit);
    // With a guess the number hangs on the right edge, not on the mark before it: 220 - 4.6 - 39 =
    // 176.4, past the mark's end at 153.8.
    layout.number = {width - margin - number, number};
    return layout;
}

SeatChip::SeatChip(UiObject parent, std::string name, SpritePtr badgePicture, Layouter layOut) : layouter(layOut) {
    const auto line = [&](const char* lineName, Align align) -> LudoText& {
        return Kit::Text(*plate, "", {}, {.bold = true, .align = align, .name = lineName});
    };
    plate = Kit::Plate(parent, std::move(name), {}, Color::Clear);
    badge = Kit::Icon(*plate, "宝石", {}, std::move(badgePicture));
    word = line("名", Align::MiddleLeft);
    number = line("数", Align::MiddleLeft);
    dieRim = Kit::Plate(*plate, "骰边", {}, Skin::Rounded(DieCorner, {0.18f, 0.1f, 0.04f}));
    die = Kit::Plate(*plate, "骰", {}, Skin::Rounded(DieCorner, Color::White));
    for (Ref<Image>& pip : pips) pip = Kit::Icon(*die, "点", {}, Shapes::Disc(), {0.14f, 0.1f, 0.06f});
    waitingPlate = Kit::Plate(*plate, "待开底", {}, Skin::Rounded(DieCorner, {0.24f, 0.14f, 0.05f, 0.78f}));
    waiting = line("待开", Align::Center).SetText(WaitingMark);
}

void SeatChip::Show(const ChipContent& content, const Place& place, float barHeight, bool winning) {
    const Vec2 size = Put(*plate, place).Size();
    // Set before the early return, since the pulse between 1 and 1.08 goes on while the content
    // stays the same, and has to end at 1.
    plate->Owner().SetLocalScale(winning ? 1 + 0.08f * static_cast<float>(std::abs(std::sin(18 * Clock::RealNow())))
                                         : 1);

    // The language is part of the comparison because ChipAdvance measures words by it, so the
    // spans can change though the content does not.
    Shown wanted{content, size, LudoLang::Code()};
    if (wanted == shown) return;
    shown = std::move(wanted);
    Paint(content, layouter(content, size.x, barHeight), barHeight);
}

void SeatChip::Paint(const ChipContent& content, const ChipLayout& layout, float barHeight) {
    // The India number has a fixed span of 1.95 units, so a longer one must shrink; classic spans
    // were measured from the text itself.
    const TextFit fit = layout.shrinks ? TextFit{.shrinkTo = 10} : TextFit{.overflow = true};
    const auto write = [&](LudoText& label, ChipLayout::Span span, float fontSize) {
        Put(label, Place::Left(span.x, span.width, barHeight));
        label.SetFit(fit).SetSize(fontSize);
    };

    Kit::Dress(*plate, Skin{content.focus ? Riziviraz::Focus() : Riziviraz::Score()}.Or(LudoFinish::NightOff()));
    Put(*badge, Place::Left(layout.badge.x, layout.badge.width, layout.badge.width));
    write(word->SetText(content.word), layout.word, layout.fontSize);
    write(number->SetText(content.number), layout.number, layout.fontSize);
    if (content.focus && !content.guessedFace) {
        word->SetOutline({0.1f, 0.07f, 0.03f, 0.92f}, {1.6f, -1.6f});
    } else {
        word->ClearOutline();
    }

    die->SetVisible(content.guessedFace.has_value());
    dieRim->SetVisible(content.guessedFace.has_value());
    if (content.guessedFace) PaintDie(*content.guessedFace, layout.die);

    waiting->SetVisible(layout.waiting.has_value());
    waitingPlate->SetVisible(layout.waitingPlateHeight > 0);
    if (layout.waiting) {
        write(*waiting, *layout.waiting, layout.waitingFontSize);
        waiting->SetColor(layout.waitingPlateHeight > 0 ? Color{0.99f, 0.95f, 0.86f} : Color::White);
        Put(*waitingPlate, Place::Left(layout.waiting->x, layout.waiting->width, layout.waitingPlateHeight));
    }
}

void SeatChip::PaintDie(int face, ChipLayout::Span span) {
    const float rim = DieRim(span.width);
    const Vec2 pipSize{std::max(3.5f, 0.2f * span.width)};
    Put(*dieRim, Place::Left(span.x - rim, span.width + 2 * rim, span.width + 2 * rim));
    Put(*die, Place::Left(span.x, span.width, span.width));
    for (int cell = 0; cell < std::ssize(pips); ++cell) {
        // Cells run row by row from the top left: 0 at (0.28, 0.72), 4 in the middle, 8 at (0.72,
        // 0.28).
        const Vec2 anchor{0.28f + 0.22f * (cell % 3), 0.72f - 0.22f * FloorToInt(cell / 3.)};
        Put(*pips[cell], Place::Pin(anchor, {}, pipSize).Pivoted(Anchor::Center));
        // IsFace is tested first, so a number that is not a face leaves the die blank and never
        // indexes the table. A 3 has bits 0, 4 and 8 set: the diagonal.
        pips[cell]->SetVisible(IsFace(face) && (ChipPips[face] >> cell & 1));
    }
}

}  // namespace ludo
