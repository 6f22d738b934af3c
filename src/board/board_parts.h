#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

/// The names under which the classic board's parts find each other, and the lookups that go with them.
namespace ludo::BoardParts {

inline constexpr std::string_view Board = "LudoBoard";
/// The board's child that holds what ClassicBoard::Apply adds.
inline constexpr std::string_view Dressing = "棋盘造型";
/// Begins the name of every plane piece and finish marker.
inline constexpr std::string_view PlanePrefix = "飞机_";
/// Begin the names of the lamps of the sea crossings.
inline constexpr std::string_view LanePrefix = "过海_";
inline constexpr std::string_view SeaArrowPrefix = "海箭头_";

std::string TrackCell(int cell);
std::string TrackDot(int cell);
std::string RunwayCell(int seat, int index);
std::string HomeArrow(int seat);
std::string HangarPad(int seat);
/// The triangle on which a seat's planes take off.
std::string TakeOff(int seat);
/// The piece of a plane 0..15.
std::string Piece(int plane);
std::string FinishMarker(int seat);
/// What the names of a seat's sea-crossing lamps begin with; their number follows.
std::string Lane(int seat);

/// Among `root` and all below it, active or not: the first of that name with a renderer, else the first of that name.
Object* Find(Object& root, std::string_view name);
/// The middle of what a part shows, or its position when it shows nothing.
Vec3 Center(Object& part);
/// It is a plane piece or a finish marker, or hangs under one.
bool UnderPlane(const Object& part);

}  // namespace ludo::BoardParts
