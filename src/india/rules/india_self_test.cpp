/*
 * Plays small made-up positions through the India rules and returns the text of the first
 * expectation that does not hold, or nothing when they all do. The check functions share one
 * `Checks` object and run in a fixed order. They go on after a failure, so the reported text
 * belongs to the earliest one. Positions start from a new match, and the rules' own move list
 * supplies the moves.
 */
#include <utility>

#include "india/rules/india_rules.h"

namespace ludo::IndiaRules {
namespace {

using enum IndiaZone;

/// Keeps the text of the first check that failed.
struct Checks {
    std::optional<std::string> failure;

    void Expect(bool holds, std::string text) {
        if (!holds && !failure) failure = std::move(text);
    }
};

// Pieces that are not listed keep their place in a new match, so a test names just the ones it is
// about.
IndiaPosition With(std::initializer_list<std::pair<int, IndiaPiece>> placed) {
    IndiaPosition position = NewMatch();
    for (const auto& [piece, state] : placed) position[piece] = state;
    return position;
}

IndiaMove MoveOf(const IndiaPosition& position, int piece, int dice) {
    return Only(LegalMoves(position, SeatOf(piece), dice), piece);
}

void CheckStarts(Checks& checks) {
    checks.Expect(Start == std::array{26, 0, 39, 13}, "箭头格不对");
    checks.Expect(Gate(Seat::Red) == 37, "红家入口不对");
    checks.Expect(NewMatch().size() == 16, "棋子数量不对");
    for (int seat = 0; seat < SeatCount; ++seat) {
        // A 6 puts the piece on its arrow with a step count of 0, while the 5 below offers no move
        // at all.
        checks.Expect(MoveOf(NewMatch(), PiecesOf(seat)[0], 6).End() == IndiaPiece{Track, Start[seat], 0},
                      "座位 " + std::to_string(seat) + " 掷 6 没有落到箭头");
        checks.Expect(LegalMoves(NewMatch(), seat, 5).empty(), "没掷 6 也能出基地");
    }
    const int start = Start[Seat::Yellow];
    checks.Expect(MoveOf(With({{0, {Track, start, 0}}}), 0, 2).End() == IndiaPiece{Track, start + 2, 2},
                  "箭头格掷 2 没有只走 2 格");
}

void CheckMeetings(Checks& checks) {
    // Yellow goes from 32 to 34, where Blue stands. Cell 34 is a star, so Blue has to stay.
    IndiaPosition star = With({{0, {Track, 32, 6}}, {4, {Track, 34, 3}}});
    Apply(star, Seat::Yellow, MoveOf(star, 0, 2));
    checks.Expect(star[4] == IndiaPiece{Track, 34, 3}, "星上把人打回去了");

    IndiaPosition white = With({{0, {Track, 16, 3}}, {4, {Track, 18, 4}}});
    // On the plain cell 16 + 2 = 18 the same meeting must return one captured piece and leave it
    // in its hangar.
    const std::vector<int> captured = Apply(white, Seat::Yellow, MoveOf(white, 0, 2));
    checks.Expect(captured.size() == 1 && white[4].zone == Hangar, "白格没有打回基地");

    checks.Expect(MoveOf(With({{0, {Track, 16, 3}}, {1, {Track, 18, 5}}}), 0, 2).cell == 18, "白格不能叠自己人");
    // Blue at 16 would reach 18 with a 2, but two yellow pieces stand there, so its move must be
    // absent from the list.
    const IndiaPosition wall = With({{0, {Track, 18, 5}}, {1, {Track, 18, 5}}, {4, {Track, 16, 3}}});
    checks.Expect(!Find(LegalMoves(wall, Seat::Blue, 2), 4), "同色两枚没有挡住");
}

void CheckLane(Checks& checks) {
    // Red has walked 49 steps from 39, round to 36. One step brings it to its gate at 37, and the
    // second enters the lane at cell 0 with the count held at 50.
    checks.Expect(MoveOf(With({{8, {Track, 36, 49}}}), 8, 2).End() == IndiaPiece{Lane, 0, 50}, "没有拐进彩道");
    const IndiaPosition last = With({{8, {Lane, 4, 50}}});
    checks.Expect(!Find(LegalMoves(last, Seat::Red, 2), 8), "彩道超出还在走");
    checks.Expect(MoveOf(last, 8, 1).zone == Home, "彩道最后一格掷 1 没进中心");
}

void CheckSixes(Checks& checks) {
    IndiaPosition position = NewMatch();
    const IndiaPosition turnStart = position;
    // The last argument of `Consider` is the number of sixes thrown before this one: 0 and 1 still
    // give moves, 2 cancels the throw.
    for (int sixes = 0; sixes < 2; ++sixes) {
        const IndiaRoll roll = Consider(position, Seat::Yellow, 6, sixes);
        checks.Expect(!roll.cancel && !roll.moves.empty(), "前两颗 6 被作废了");
        if (!roll.moves.empty()) Apply(position, Seat::Yellow, roll.moves.front());
    }
    const IndiaRoll third = Consider(position, Seat::Yellow, 6, 2);
    checks.Expect(third.cancel && third.moves.empty(), "第三颗 6 没有作废");
    checks.Expect(turnStart[0].zone == Hangar, "作废后没有回到这一轮开始");
}

void CheckWinAndBot(Checks& checks) {
    const IndiaPosition won = With({{0, {Home}}, {1, {Home}}, {2, {Home}}, {3, {Home}}});
    checks.Expect(HasWon(won, Seat::Yellow) && !HasWon(won, Seat::Blue), "四枚进中心的胜负不对");

    // With a 2, piece 0 captures at 18 and piece 1 merely walks to 12, so the choice must fall on
    // piece 0.
    const IndiaPosition choice = With({{0, {Track, 16, 3}}, {1, {Track, 10, 1}}, {4, {Track, 18, 4}}});
    checks.Expect(Choose(choice, Seat::Yellow, LegalMoves(choice, Seat::Yellow, 2)).piece == 0, "代选没有先吃子");
}

}  // namespace

std::optional<std::string> SelfTest() {
    Checks checks;
    for (const auto check : {CheckStarts, CheckMeetings, CheckLane, CheckSixes, CheckWinAndBot}) check(checks);
    return checks.failure;
}

}  // namespace ludo::IndiaRules
