/*
 * Puts the results of a finished match into the lines shown to the player. The functions keep no
 * state and read just the room or seat they are given. `EntryStake` decides between practice and a
 * staked match for both the table line and the ranking lines, and `Flew` decides whether a seat's
 * plane counts are worth a line.
 */
#include "lobby/result_texts.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "look/points_text.h"

namespace ludo::ResultTexts {
namespace {

std::string_view OrNone(std::string_view cards) {
    return cards.empty() ? "无" : cards;
}

bool Flew(const RoomSeat& seat) {
    return seat.step > 0 || seat.home > 0 || seat.hit > 0 || seat.hitBy > 0;
}

}  // namespace

int EntryStake(const RoomDetail& room) {
    // The match's own stake wins over the room's: 50 and 20 give 50, while 0 and 20 give 20.
    return room.matchStake > 0 ? room.matchStake : room.stake;
}

std::string EndTableLine(const RoomDetail& room, int seat) {
    if (EntryStake(room) <= 0) return "练习局    桌上不扣积分";
    std::string line = fmt::format("入场 {}    你净 {}", EntryStake(room), Signed(room.SeatAt(seat).net));
    if (room.rake > 0) line += fmt::format("    抽水 {}", room.rake);
    return line;
}

std::string EndMineLine(const RoomSeat& seat) {
    std::string text = "报点    这局没用积分";
    if (seat.guessIn != 0 || seat.guessKept != 0 || seat.guessTake != 0) {
        // The net sets what was kept against what was put in, so 30 in and 50 kept is a gain of
        // 20; the amount taken back for skills is listed but not counted. Widening to 64 bits
        // keeps the subtraction from overflowing.
        text = fmt::format("报点    用了 {}，留下加分 {}，换技能退回 {}，净 {}", seat.guessIn, seat.guessKept,
                           seat.guessTake, Signed(std::int64_t{seat.guessKept} - seat.guessIn));
    }
    text +=
        fmt::format("\n技能    摸到 {}\n用掉 {}，还拿着 {}", OrNone(seat.got), OrNone(seat.used), OrNone(seat.held));
    if (Flew(seat)) {
        text += fmt::format("\n棋    打回 {} 架，被打回 {} 架，进终点 {} 架，走了 {} 步", seat.hit, seat.hitBy,
                            seat.home, seat.step);
    }
    return text;
}

std::string EndRankLine(const RoomDetail& room, int seat) {
    const RoomSeat& result = room.SeatAt(seat);
    std::string text = fmt::format("{}    第{}名", SeatWords.at(seat), result.place);
    if (EntryStake(room) > 0) text += "    净 " + Signed(result.net);
    if (Flew(result)) {
        text += fmt::format("\n进终点 {}    打回 {}    被打回 {}    走了 {} 步", result.home, result.hit, result.hitBy,
                            result.step);
    }
    if (!result.used.empty()) text += "\n用掉 " + result.used;
    return text;
}

std::array<int, 4> SeatsByPlace(const RoomDetail& room) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, {}, [&](int seat) {
        const int place = room.seats[seat].place;
        // Seats without a place get the largest key and go last, and the seat number settles ties.
        // Places 2, 0, 1, 3 for seats 0 to 3 give the order 2, 0, 3, 1.
        return std::pair{place > 0 ? place : std::numeric_limits<int>::max(), seat};
    });
    return order;
}

}  // namespace ludo::ResultTexts
