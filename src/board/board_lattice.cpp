/*
 * Holds the plan of the board as tables of outlines and derives points from it, leaving the scale
 * to callers. Foot is the base: cell centres come from its outlines, while runways, pads and
 * parking spots are worked out from the seat's direction or quarter. SeaShortcut draws on both,
 * taking its ends from cell centres and dropping the dots that cells or runway squares would hide.
 */
#include "board/board_lattice.h"

#include <algorithm>
#include <numeric>

#include "match/rules/ludo_rules.h"

namespace ludo::Lattice {
namespace {

constexpr float RunwayMouth = 5.926f;
constexpr float PadOffset = 6.5f;
/// The four corners of a square, as the seats' pads lie on the board and a seat's planes on their pad.
constexpr std::array<Vec2, 4> Quarters{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

constexpr float DotSpacing = 0.48f;
constexpr float LeastDotSpacing = 0.4f;
constexpr int LeastDotSteps = 6;
constexpr float CellClearance = 0.16f;
// Compared with a squared length, so a dot is too near within about 0.469 units of a square's
// centre.
constexpr float RunwayClearanceSquared = 0.22f;

// Counts the edges that a ray from the point towards +x crosses; an odd count means inside. The
// polygon must not be empty.
bool Inside(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    Vec2 previous = polygon.back();
    for (const Vec2& corner : polygon) {
        // True only if the edge's ends lie on different sides of the ray, which also keeps level
        // edges, and so a division by zero, out of the slope below.
        if ((point.y < previous.y) != (point.y < corner.y)) {
            const float slope = (previous.x - corner.x) / (previous.y - corner.y);
            if (point.x < corner.x + (point.y - corner.y) * slope) inside = !inside;
        }
        previous = corner;
    }
    return inside;
}

bool NearRunway(Vec2 point) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int index = 0; index < RunwaySquares; ++index) {
            if (SqrLength(point - RunwayLattice(seat, index)) < RunwayClearanceSquared) return true;
        }
    }
    return false;
}

bool Covered(Vec2 point) {
    // The centre and four points around it stand in for the whole dot, so one whose rim reaches
    // into a cell counts as covered too.
    constexpr std::array<Vec2, 5> Probes{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    const auto touches = [&](const Polygon& cell) {
        return std::ranges::any_of(Probes, [&](Vec2 probe) { return Inside(cell, point + probe * CellClearance); });
    };
    return NearRunway(point) || std::ranges::any_of(Foot(), touches);
}

}  // namespace

// The index is the track cell, so the order of the rows matters. Cell 0 is in the middle of the -z
// side and the track runs from there towards -x, reaching the middle of the next side every 13
// cells.
const std::array<Polygon, TrackLength>& Foot() {
    static const std::array<Polygon, TrackLength> cells{{
        {{-0.5, -6.5}, {0.5, -6.5}, {0.5, -8.5}, {-0.5, -8.5}},  // 0
        {{-1.5, -6.5}, {-0.5, -6.5}, {-0.5, -8.5}, {-1.5, -8.5}},
        {{-2.5, -6.5}, {-1.5, -6.5}, {-1.5, -8.5}, {-2.5, -8.5}},
        {{-2.5, -6.5}, {-2.5, -8.5}, {-4.5, -6.5}},
        {{-4.5, -5.5}, {-2.5, -5.5}, {-2.5, -6.5}, {-4.5, -6.5}},
        {{-4.5, -4.5}, {-2.5, -4.5}, {-2.5, -5.5}, {-4.5, -5.5}},
        {{-4.5, -4.5}, {-2.5, -4.5}, {-2.5, -2.5}},
        {{-4.5, -4.5}, {-2.5, -2.5}, {-4.5, -2.5}},
        {{-5.5, -2.5}, {-4.5, -2.5}, {-4.5, -4.5}, {-5.5, -4.5}},
        {{-6.5, -2.5}, {-5.5, -2.5}, {-5.5, -4.5}, {-6.5, -4.5}},
        {{-6.5, -2.5}, {-6.5, -4.5}, {-8.5, -2.5}},
        {{-8.5, -1.5}, {-6.5, -1.5}, {-6.5, -2.5}, {-8.5, -2.5}},
        {{-8.5, -0.5}, {-6.5, -0.5}, {-6.5, -1.5}, {-8.5, -1.5}},
        {{-8.5, 0.5}, {-6.5, 0.5}, {-6.5, -0.5}, {-8.5, -0.5}},  // 13
        {{-8.5, 1.5}, {-6.5, 1.5}, {-6.5, 0.5}, {-8.5, 0.5}},
        {{-8.5, 2.5}, {-6.5, 2.5}, {-6.5, 1.5}, {-8.5, 1.5}},
        {{-6.5, 2.5}, {-6.5, 4.5}, {-8.5, 2.5}},
        {{-6.5, 4.5}, {-5.5, 4.5}, {-5.5, 2.5}, {-6.5, 2.5}},
        {{-5.5, 4.5}, {-4.5, 4.5}, {-4.5, 2.5}, {-5.5, 2.5}},
        {{-4.5, 2.5}, {-2.5, 2.5}, {-4.5, 4.5}},
        {{-2.5, 2.5}, {-2.5, 4.5}, {-4.5, 4.5}},
        {{-4.5, 5.5}, {-2.5, 5.5}, {-2.5, 4.5}, {-4.5, 4.5}},
        {{-4.5, 6.5}, {-2.5, 6.5}, {-2.5, 5.5}, {-4.5, 5.5}},
        {{-2.5, 6.5}, {-2.5, 8.5}, {-4.5, 6.5}},
        {{-2.5, 8.5}, {-1.5, 8.5}, {-1.5, 6.5}, {-2.5, 6.5}},
        {{-1.5, 8.5}, {-0.5, 8.5}, {-0.5, 6.5}, {-1.5, 6.5}},
        {{-0.5, 8.5}, {0.5, 8.5}, {0.5, 6.5}, {-0.5, 6.5}},  // 26
        {{0.5, 8.5}, {1.5, 8.5}, {1.5, 6.5}, {0.5, 6.5}},
        {{1.5, 8.5}, {2.5, 8.5}, {2.5, 6.5}, {1.5, 6.5}},
        {{2.5, 6.5}, {2.5, 8.5}, {4.5, 6.5}},
        {{2.5, 6.5}, {4.5, 6.5}, {4.5, 5.5}, {2.5, 5.5}},
        {{2.5, 5.5}, {4.5, 5.5}, {4.5, 4.5}, {2.5, 4.5}},
        {{2.5, 2.5}, {4.5, 4.5}, {2.5, 4.5}},
        {{2.5, 2.5}, {4.5, 2.5}, {4.5, 4.5}},
        {{4.5, 4.5}, {5.5, 4.5}, {5.5, 2.5}, {4.5, 2.5}},
        {{5.5, 4.5}, {6.5, 4.5}, {6.5, 2.5}, {5.5, 2.5}},
        {{6.5, 2.5}, {6.5, 4.5}, {8.5, 2.5}},
        {{6.5, 2.5}, {8.5, 2.5}, {8.5, 1.5}, {6.5, 1.5}},
        {{6.5, 1.5}, {8.5, 1.5}, {8.5, 0.5}, {6.5, 0.5}},
        {{6.5, 0.5}, {8.5, 0.5}, {8.5, -0.5}, {6.5, -0.5}},  // 39
        {{6.5, -0.5}, {8.5, -0.5}, {8.5, -1.5}, {6.5, -1.5}},
        {{6.5, -1.5}, {8.5, -1.5}, {8.5, -2.5}, {6.5, -2.5}},
        {{6.5, -2.5}, {6.5, -4.5}, {8.5, -2.5}},
        {{5.5, -2.5}, {6.5, -2.5}, {6.5, -4.5}, {5.5, -4.5}},
        {{4.5, -2.5}, {5.5, -2.5}, {5.5, -4.5}, {4.5, -4.5}},
        {{4.5, -4.5}, {4.5, -2.5}, {2.5, -2.5}},
        {{2.5, -4.5}, {4.5, -4.5}, {2.5, -2.5}},
        {{2.5, -4.5}, {4.5, -4.5}, {4.5, -5.5}, {2.5, -5.5}},
        {{2.5, -5.5}, {4.5, -5.5}, {4.5, -6.5}, {2.5, -6.5}},
        {{2.5, -6.5}, {2.5, -8.5}, {4.5, -6.5}},
        {{1.5, -6.5}, {2.5, -6.5}, {2.5, -8.5}, {1.5, -8.5}},
        {{0.5, -6.5}, {1.5, -6.5}, {1.5, -8.5}, {0.5, -8.5}},
    }};
    return cells;
}

const std::array<Polygon, SeatCount>& Partners() {
    static const std::array<Polygon, SeatCount> triangles{{
        {{-8.5, 4.5}, {-6.5, 4.5}, {-8.5, 2.5}},
        {{4.5, 8.5}, {4.5, 6.5}, {2.5, 8.5}},
        {{-4.5, -8.5}, {-4.5, -6.5}, {-2.5, -8.5}},
        {{8.5, -4.5}, {6.5, -4.5}, {8.5, -2.5}},
    }};
    return triangles;
}

Vec2 Centroid(const Polygon& polygon) {
    return std::accumulate(polygon.begin(), polygon.end(), Vec2{0}) / static_cast<float>(polygon.size());
}

// Counting corners is enough because the outlines in the tables are either rectangles or
// triangles.
bool IsRect(const Polygon& polygon) {
    return polygon.size() == 4;
}

// The right angle is the corner whose sides have the smallest absolute cosine between them. For
// cell 3 that is (-2.5, -6.5), with 0 against about 0.707 at the others; the centroid is at about
// (-3.17, -7.17), so the nose points along (-0.707, -0.707).
Vec2 Nose(const Polygon& polygon) {
    const std::size_t count = polygon.size();
    const auto slant = [&](std::size_t i) {
        const Vec2 toPrevious = Normalized(polygon[(i + count - 1) % count] - polygon[i]);
        const Vec2 toNext = Normalized(polygon[(i + 1) % count] - polygon[i]);
        return std::abs(glm::dot(toPrevious, toNext));
    };
    std::size_t tail = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (slant(i) < slant(tail)) tail = i;
    }
    return Normalized(Centroid(polygon) - polygon[tail]);
}

Vec2 CellCenter(int cell) {
    return Centroid(Foot()[cell]);
}

// The seat order must agree with Quarters and Partners: seat 0 comes in from -x, and its pad and
// take-off corner lie towards -x and +z.
Vec2 Inward(int seat) {
    constexpr std::array<Vec2, SeatCount> Directions{{{1, 0}, {0, -1}, {0, 1}, {-1, 0}}};
    return Directions[seat];
}

// Squares are one unit apart and stop short of the centre: for seat 0, index 0 is at (-5.926, 0)
// and index 5 at (-0.926, 0).
Vec2 RunwayLattice(int seat, int index) {
    return Inward(seat) * (static_cast<float>(index) - RunwayMouth);
}

Vec2 PadLattice(int seat) {
    return Quarters[seat] * PadOffset;
}

// Quarters serves twice, for the pad and for the place on it: the first plane of seat 0 stands at
// (-6.5, 6.5) + (-1, 1) = (-7.5, 7.5).
Vec2 ParkingSpot(int plane) {
    return PadLattice(SeatOf(plane)) + Quarters[LocalIndex(plane)];
}

Shortcut SeaShortcut(int seat) {
    const Vec2 from = CellCenter(LudoRules::SeaFrom[seat]);
    const Vec2 to = CellCenter(LudoRules::SeaTo[seat]);
    // Rounding to whole steps keeps the dots even: 5 units give 10 steps of 0.5. The minimum also
    // keeps the divisor below above zero.
    const int steps = std::max(RoundToInt(Length(to - from) / DotSpacing), LeastDotSteps);

    Shortcut shortcut{.direction = Normalized(to - from), .dots = {}};
    for (int i = 1; i < steps; ++i) {
        const Vec2 dot = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        // The least number of steps can bring dots too close on a short line. Over 2 units, six
        // steps are 0.333 apart, so every other dot is dropped; the distance is taken from the
        // last dot kept, not the last one tried.
        const bool crowded = !shortcut.dots.empty() && Length(dot - shortcut.dots.back()) < LeastDotSpacing;
        if (!crowded && !Covered(dot)) shortcut.dots.push_back(dot);
    }
    return shortcut;
}

}  // namespace ludo::Lattice
