/*
 * Draws small line icons from distance functions, painting each mark on first request and handing
 * out the cached sprite after that. Get maps a pixel to units around the centre, Distance measures
 * how far it lies from the mark's nearest line, and Coverage turns that into alpha.
 */
#include "look/login_marks.h"

#include <algorithm>

#include "look/painting.h"

namespace ludo::LoginMarks {
namespace {

constexpr int Size = 96;
// The 96 pixels span 64 units, so coordinates run from -32 to 32.
constexpr float UnitsPerPixel = 2.f / 3;
/// A line has faded out this many units from its middle.
constexpr float LineReach = 2.6f;

/// From `p`, in units from the icon's centre, to the nearest of its lines. A factor below 1 thickens a line.
float Distance(Mark mark, Vec2 p) {
    const auto box = [&](Vec2 centre, Vec2 half, float radius) {
        // The absolute value turns the filled box into its outline.
        return std::abs(BoxDistance(p, centre, half, radius));
    };
    const auto line = [&](Vec2 from, Vec2 to) { return SegmentDistance(p, from, to); };
    const auto pointedLine = [](float across, float along, float halfLength) {
        // Overshoot past an end adds to the distance across, which tapers the line to a point.
        return std::abs(across) + std::max(std::abs(along) - halfLength, 0.f);
    };

    switch (mark) {
        case User: {
            // Only the part of the box's outline above y = -21 is used; a straight line closes the
            // shoulders below.
            const float shoulders = p.y > -21 ? box({0, -22}, {20, 16}, 15) : pointedLine(p.y + 21, p.x, 20);
            return std::min(RingDistance(p, {0, 12}, 10), shoulders);
        }
        case Lock: {
            const float shackleOrKeyhole = p.y > 4 ? box({0, 8}, {12, 15}, 11) : pointedLine(p.x, p.y + 9, 4);
            return std::min(box({0, -9}, {18, 13}, 4), shackleOrKeyhole);
        }
        case Phone: return std::min(box({0, 0}, {15, 25}, 4), line({-4, -17}, {4, -17}));
        case Tick: return 0.62f * std::min(line({-19, 0}, {-5, -14}), line({-5, -14}, {20, 15}));
        case Globe: {
            // Stretching x by 2.3 turns the circle into an ellipse that reaches 24 / 2.3, about
            // 10.4 units, to each side.
            const float meridian = 0.7f * RingDistance({2.3f * p.x, p.y}, {0, 0}, 24);
            return std::min({RingDistance(p, {0, 0}, 24), meridian, pointedLine(p.y, p.x, 24)});
        }
        case Wing:
            return 0.7f * std::min({line({-28, 13}, {28, 13}), line({-15, 0}, {28, 0}), line({-2, -13}, {28, -13})});
    }
    return LineReach;
}

}  // namespace

const SpritePtr& Get(Mark mark) {
    static PaintOnce<Mark> icons;
    const auto alpha = [&](Vec2 p) { return Coverage(Distance(mark, (p - Size / 2.f) * UnitsPerPixel), LineReach); };
    return icons.Get(mark, [&] { return PaintMask(Size, alpha); });
}

}  // namespace ludo::LoginMarks
