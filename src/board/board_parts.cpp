/*
 * Makes the names of the board's parts and finds parts in an object tree. Builders and readers
 * share these formats, so a change to one must suit boards that already carry the old names.
 */
#include "board/board_parts.h"

#include <fmt/format.h>

#include "engine/render/renderer.h"
#include "match/rules/seat.h"

namespace ludo::BoardParts {

std::string TrackCell(int cell) {
    return fmt::format("航线_{}", cell);
}

std::string TrackDot(int cell) {
    return fmt::format("白点_{}", cell);
}

std::string RunwayCell(int seat, int index) {
    return fmt::format("跑道_{}_{}", SeatLetters[seat], index);
}

std::string HomeArrow(int seat) {
    return fmt::format("终点_{}", SeatLetters[seat]);
}

std::string HangarPad(int seat) {
    return fmt::format("停机坪_{}", SeatLetters[seat]);
}

std::string TakeOff(int seat) {
    return fmt::format("机角_{}", SeatLetters[seat]);
}

std::string Piece(int plane) {
    // Names count a seat's planes from 1, LocalIndex from 0.
    return fmt::format("{}{}_{}", PlanePrefix, SeatLetters[SeatOf(plane)], LocalIndex(plane) + 1);
}

std::string FinishMarker(int seat) {
    return fmt::format("{}{}", PlanePrefix, HomeArrow(seat));
}

std::string Lane(int seat) {
    return fmt::format("{}{}_", LanePrefix, SeatLetters[seat]);
}

// Among parts of the same name, the first with a renderer wins, or else the first met. Null if
// there is none.
Object* Find(Object& root, std::string_view name) {
    Object* found = nullptr;
    root.Walk([&](Object& each) {
        if (each.Name() != name) return;
        if (!found || (!found->Get<Renderer>() && each.Get<Renderer>())) found = &each;
    });
    return found;
}

// Skips renderers on inactive children, but takes the part's own even when it is inactive.
Vec3 Center(Object& part) {
    for (const Renderer* renderer : part.AllInChildren<Renderer>()) {
        const Object& owner = renderer->Owner();
        if (&owner == &part || owner.ActiveInHierarchy()) return renderer->WorldBounds().Center();
    }
    return part.Position();
}

// Climbs the parents, so a plane's descendants count at any depth, as does the plane itself.
bool UnderPlane(const Object& part) {
    return part.Name().starts_with(PlanePrefix) || (part.Parent() && UnderPlane(*part.Parent()));
}

}  // namespace ludo::BoardParts
