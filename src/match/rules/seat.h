#pragma once

#include <array>
#include <string_view>

/// What both boards share: four seats of four pieces, numbered 0..15, on a loop of 52 cells.
namespace ludo {

/// Seats travel as plain integers; -1 is no seat.
namespace Seat {
enum : int { Yellow, Blue, Red, Green };
}

constexpr int SeatCount = 4;
constexpr int PiecesPerSeat = 4;
constexpr int PieceCount = SeatCount * PiecesPerSeat;
constexpr int TrackLength = 52;
constexpr int FullHp = 10;
/// A gun reaches the cells 1 to 6 ahead.
constexpr int GunRange = 6;

/// As in the names of board objects.
constexpr std::array<std::string_view, SeatCount> SeatLetters = {"Y", "B", "R", "G"};
/// As in texts.
constexpr std::array<std::string_view, SeatCount> SeatWords = {"黄", "蓝", "红", "绿"};

constexpr bool IsSeat(int seat) {
    return seat >= 0 && seat < SeatCount;
}
constexpr bool IsPiece(int piece) {
    return piece >= 0 && piece < PieceCount;
}
constexpr bool IsFace(int face) {
    return face >= 1 && face <= 6;
}

constexpr int SeatOf(int piece) {
    return piece / PiecesPerSeat;
}
/// The piece's number within its seat, 0..3.
constexpr int LocalIndex(int piece) {
    return piece % PiecesPerSeat;
}
constexpr auto PiecesOf(int seat) {
    return std::array{seat * PiecesPerSeat, seat * PiecesPerSeat + 1, seat * PiecesPerSeat + 2,
                      seat * PiecesPerSeat + 3};
}

/// The loop cell `count` cells ahead of `cell`.
constexpr int CellAhead(int cell, int count) {
    return (cell + count + TrackLength) % TrackLength;
}
/// How many cells forward it is from one loop cell to another, 0..51.
constexpr int CellsBetween(int from, int to) {
    return (to - from + TrackLength) % TrackLength;
}
constexpr bool InGunRange(int from, int to) {
    return from != to && CellsBetween(from, to) <= GunRange;
}

/// Stored hit points of 1..9 stand as they are; any other value counts as full.
constexpr bool IsDamaged(int hp) {
    return hp >= 1 && hp < FullHp;
}
constexpr int EffectiveHp(int hp) {
    return IsDamaged(hp) ? hp : FullHp;
}

}  // namespace ludo
