#pragma once

#include <array>
#include <optional>
#include <string>

#include "guess/records.h"
#include "look/kit.h"

/// The rows of the table of past bets.
namespace ludo::SlipRow {

inline constexpr int Columns = 8;

struct Cell {
    std::string text;
    Color color;
    /// The bet was on that seat: the text stands behind "猜" and the seat's gem.
    std::optional<int> seat;
};

std::array<Cell, Columns> Cells(const GuessSlip& slip);

void BuildHeadings(UiObject strip);
/// Appends the row of that number, from 0, to a list.
Object& Build(UiObject list, const GuessSlip& slip, int number);
/// Sizes the words of the headings or of a row.
void FitHeadings(Object& strip, int fontSize);
void Fit(Object& row, int fontSize, float height);

}  // namespace ludo::SlipRow
