/*
 * Lays out the history of bets as rows of eight columns. Cells turns a slip into texts and inks,
 * plus a seat for a bet that names one, and Build places them by the same edges as BuildHeadings,
 * so values line up under their headings. Font sizes and the row height are set afterwards through
 * Fit and FitHeadings. Fit finds a cell by its child index, so Build must add exactly one child
 * per column, in order.
 */
#include "guess/slip_row.h"

#include <fmt/format.h>

#include "look/ludo_lang.h"
#include "look/points_text.h"
#include "look/riziviraz.h"
#include "match/rules/seat.h"

namespace ludo::SlipRow {
namespace {

// Fractions of the row's width, one more than there are columns: column 3 runs from 0.328 to
// 0.493. They must rise from left to right.
constexpr std::array<float, Columns + 1> SlipEdges{0.005f, 0.116f, 0.25f,  0.328f, 0.493f,
                                                   0.698f, 0.798f, 0.886f, 0.995f};
constexpr std::array<std::string_view, Columns> Headings{"编号", "时间", "积分", "报点",
                                                         "掷出", "结果", "加分", "增减"};
constexpr int TimeColumn = 1;
constexpr int ThrownColumn = 4;
constexpr int SmallestText = 12;
constexpr std::string_view GuessWord = "猜";

constexpr Color PlainInk{1, 1, 1, 0.9f};
constexpr Color NumberInk{0.6f, 0.82f, 1};
constexpr Color WonInk{0.36f, 1, 0.73f};
constexpr Color SettledInk{0.71f, 0.79f, 0.93f};
constexpr Color GainInk{1, 0.86f, 0.35f};
constexpr Color LossInk{1, 0.45f, 0.4f};
constexpr std::array<Color, 2> Stripes{{{0.92f, 0.96f, 1}, {0.71f, 0.81f, 0.98f}}};

Place CellPlace(int column) {
    return Place::Box(SlipEdges[column], 0, SlipEdges[column + 1], 1).Inset(5, 0, 5, 0);
}

/// "2024-05-01 12:30:00" goes on two lines.
std::string TimeText(const std::string& at) {
    // The length and the space at index 10 identify the full form; a text of another shape stays
    // as it is.
    return at.size() == 19 && at[10] == ' ' ? ReplaceAll(at, " ", "\n") : at;
}

Cell BetCell(const std::string& bet) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string lead = fmt::format("{}{}", GuessWord, SeatWords[seat]);
        // The guess word and the seat's word are cut off, because the row draws them as a word and
        // a gem. A bet that matches no seat keeps its whole text and has no seat.
        if (bet.starts_with(lead)) return {bet.substr(lead.size()), PlainInk, seat};
    }
    return {bet, PlainInk};
}

Color StatusInk(std::string_view status) {
    return status == GuessStatus::Won ? WonInk : status == GuessStatus::Open ? LudoFinish::InkWarm : SettledInk;
}

Color NetInk(int net) {
    return net > 0 ? GainInk : net < 0 ? LossInk : PlainInk;
}

// Reads `cell.seat` without a test, so it may be called only for a cell that has one; Build checks
// that.
void BuildBetMark(UiObject row, const Place& place, const Cell& cell) {
    UiRect& mark = Kit::Node(row, "投注", place);
    const auto look = [&](Align align, std::string name) {
        return TextLook{
            .bold = true, .color = cell.color, .align = align, .shrinkTo = SmallestText, .name = std::move(name)};
    };
    // A translation needs more room than the one character.
    const float wider = LudoLang::Chinese() ? 0 : 0.2f;
    Kit::Text(mark, GuessWord, Place::Box(0, 0, 0.21f + wider, 1), look(Align::MiddleRight, "前"));
    Kit::Icon(mark, "宝石", Place::Box(0.225f + wider, 0.28f, 0.395f + wider, 0.72f), LudoFinish::Gem(*cell.seat));
    Kit::Text(mark, cell.text, Place::Box(0.417f + wider, 0, 1, 1), look(Align::MiddleLeft, "后"));
}

void SetFontSize(Object& root, int size) {
    for (LudoText* text : root.AllInChildren<LudoText>()) text->SetSize(size);
}

}  // namespace

// The order here must match Headings and SlipEdges, as well as TimeColumn and ThrownColumn, which
// pick out columns by index.
std::array<Cell, Columns> Cells(const GuessSlip& slip) {
    return {{
        {slip.slip, NumberInk},
        {TimeText(slip.atText), PlainInk},
        {std::to_string(slip.stake), PlainInk},
        BetCell(slip.betText),
        {slip.drawText.empty() ? "—" : ReplaceAll(slip.drawText, "掷出", "第一颗"), PlainInk},
        {slip.status, StatusInk(slip.status)},
        {std::to_string(slip.payout), PlainInk},
        {Signed(slip.net), NetInk(slip.net)},
    }};
}

void BuildHeadings(UiObject strip) {
    for (int column = 0; column < Columns; ++column) {
        Kit::Text(strip, Headings[column], CellPlace(column),
                  {.bold = true, .color = LudoFinish::InkWarm, .shrinkTo = SmallestText});
    }
}

Object& Build(UiObject list, const GuessSlip& slip, int number) {
    // Even and odd numbers take turns with the two tints; `number` must not be negative, as it
    // indexes the array.
    Image& row = Kit::Plate(list, "单" + slip.slip, {}, {Riziviraz::Strip(), Stripes[number % 2]});
    const std::array<Cell, Columns> cells = Cells(slip);
    for (int column = 0; column < Columns; ++column) {
        const Cell& cell = cells[column];
        const bool bold = column != TimeColumn && column != ThrownColumn;
        // Both branches add a single child to the row: the bet mark wraps its three parts in one
        // node, which keeps child and column indices equal.
        if (cell.seat) {
            BuildBetMark(row, CellPlace(column), cell);
        } else {
            Kit::Text(row, cell.text, CellPlace(column), {.bold = bold, .color = cell.color, .shrinkTo = SmallestText});
        }
    }
    return row.Owner();
}

void FitHeadings(Object& strip, int fontSize) {
    SetFontSize(strip, fontSize - 2);
}

void Fit(Object& row, int fontSize, float height) {
    SizeHint::Set(row, {.height = height});
    for (int column = 0; column < Columns; ++column) {
        // The time is set 3 smaller because it can take two lines. SetFontSize goes down through
        // the children, so it also reaches both texts inside a bet mark.
        SetFontSize(*row.Children()[column], column == TimeColumn ? fontSize - 3 : fontSize);
    }
}

}  // namespace ludo::SlipRow
