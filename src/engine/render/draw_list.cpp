/*
 * Gathers flat quads into batches of triangles that share a texture and mask, keeping the
 * back-to-front look. AddRect and AddGrid build corners for AddQuads, which clips them, asks
 * BatchFor for a batch and appends triangle fans. Each call is represented by one box in its
 * batch's `areas`, and those boxes decide whether later quads may move to an earlier batch.
 * Unmasked opaque rectangles are also remembered, for Hides.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

namespace ludo {
namespace {

/// A quad gains at most one corner from each side of the clip.
struct Polygon {
    std::array<Vertex2D, 8> corners;
    std::size_t count = 0;

    void Add(const Vertex2D& corner) {
        // Four corners and four cuts make eight; one more would be dropped instead of written past
        // the array.
        if (count < corners.size()) corners[count++] = corner;
    }
};

Vertex2D Between(const Vertex2D& from, const Vertex2D& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
            Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), t))};
}

/// The part of `polygon` where the coordinate `axis` lies on the side `sign` of `limit`.
Polygon Cut(const Polygon& polygon, int axis, float limit, float sign) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex2D& from = polygon.corners[i];
        const Vertex2D& to = polygon.corners[(i + 1) % polygon.count];
        const float fromInside = (from.position[axis] - limit) * sign;
        const float toInside = (to.position[axis] - limit) * sign;
        if (fromInside >= 0) kept.Add(from);
        // Only a true crossing adds a corner; one exactly on the limit was kept above and is not
        // doubled. With distances -2 and 6, t is -2 / -8 = 0.25.
        if (fromInside * toInside < 0) kept.Add(Between(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

Polygon Clipped(Polygon polygon, Rect clip) {
    for (int axis = 0; axis < 2; ++axis) {
        polygon = Cut(Cut(polygon, axis, clip.Min()[axis], 1), axis, clip.Max()[axis], -1);
    }
    return polygon;
}

Rect BoxAround(std::span<const Vertex2D> corners) {
    Vec2 low = corners.front().position, high = low;
    for (const Vertex2D& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return Rect::FromCorners(low, high);
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: boxes that only share an edge do not overlap, so tiles side by side can
    // still share batches.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() && outer.Top() >= inner.Top();
}

bool IsOpaqueRect(std::span<const Vertex2D> quad) {
    if (quad.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 edge = quad[(i + 1) % 4].position - quad[i].position;
        if (quad[i].color.a != 255 || (edge.x != 0 && edge.y != 0)) return false;
    }
    return true;
}

}  // namespace

void DrawList::Clear() {
    // Used batches stay in the vector with their capacity but let go of their textures. BatchFor
    // relies on those past `batchCount` having no triangles or areas left.
    for (Batch& batch : std::span{batches}.first(batchCount)) {
        batch.texture.reset();
        batch.mask.reset();
        batch.triangles.clear();
        batch.areas.clear();
    }
    batchCount = 0;
    opaqueRects.clear();
    clip.reset();
    mask.reset();
}

void DrawList::AddQuads(const TexturePtr& texture, std::span<const Vertex2D> corners) {
    if (corners.size() < 4) return;
    const Rect whole = BoxAround(corners);
    // One box stands for the whole call, cut to the clip, so parts that are clipped away do not
    // keep later quads out of earlier batches.
    const Rect area = clip ? whole.Intersection(*clip) : whole;
    if (area.Empty()) return;

    const bool needsClip = clip && !Encloses(*clip, whole);
    std::vector<Vertex2D>& triangles = BatchFor(texture, area).triangles;
    const auto addFan = [&](std::span<const Vertex2D> fan) {
        for (std::size_t i = 2; i < fan.size(); ++i) {
            // A fan of n corners gives n - 2 triangles: two for a whole quad, up to six for a
            // clipped one.
            for (const std::size_t corner : {std::size_t{0}, i - 1, i}) triangles.push_back(fan[corner]);
        }
    };
    for (std::size_t first = 0; first + 4 <= corners.size(); first += 4) {
        const auto quad = corners.subspan(first, 4);
        // Invisible quads add no triangles, though their space still counts in `area`.
        if (std::ranges::all_of(quad, [](const Vertex2D& corner) { return corner.color.a == 0; })) continue;
        if (needsClip) {
            const Polygon part = Clipped({{quad[0], quad[1], quad[2], quad[3]}, 4}, *clip);
            addFan({part.corners.data(), part.count});
        } else {
            addFan(quad);
        }
    }
    // Only a call with a single quad can qualify. The clipped box is stored, since nothing outside
    // it was covered.
    if (!mask && (!texture || texture->Opaque()) && IsOpaqueRect(corners)) opaqueRects.push_back(area);
}

void DrawList::AddRect(const TexturePtr& texture, Rect box, Color color, Rect uv) {
    // The doubled edges leave the outer cells without size, so AddGrid emits just the middle one.
    AddGrid(texture, {{box.Min(), box.Min(), box.Max(), box.Max()}, {uv.Min(), uv.Min(), uv.Max(), uv.Max()}}, color);
}

void DrawList::AddGrid(const TexturePtr& texture, const SliceGrid& grid, Color color, const Mat4& toList) {
    const Color32 tint = Color32::From(color);
    const auto corner = [&](int column, int row) {
        return Vertex2D{toList * Vec4{grid.positions[column].x, grid.positions[row].y, 0, 1},
                        {grid.uvs[column].x, grid.uvs[row].y},
                        tint};
    };
    std::array<Vertex2D, 9 * 4> corners;
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        // Cells without height or width are skipped; if none is left, AddQuads gets an empty span
        // and returns.
        if (grid.positions[row + 1].y <= grid.positions[row].y) continue;
        for (int column = 0; column < 3; ++column) {
            if (grid.positions[column + 1].x <= grid.positions[column].x) continue;
            corners[count++] = corner(column, row);
            corners[count++] = corner(column, row + 1);
            corners[count++] = corner(column + 1, row + 1);
            corners[count++] = corner(column + 1, row);
        }
    }
    AddQuads(texture, {corners.data(), count});
}

Rect DrawList::Extent() const {
    if (batchCount == 0) return {};
    // Safe to read `front()`: BatchFor adds an area to every batch it hands out.
    Vec2 low = batches.front().areas.front().Min(), high = low;
    for (const Batch& batch : Batches()) {
        for (const Rect& area : batch.areas) {
            low = glm::min(low, area.Min());
            high = glm::max(high, area.Max());
        }
    }
    return Rect::FromCorners(low, high);
}

bool DrawList::Draws(const DrawList& other) const {
    // Textures are compared by pointer, and `areas` are ignored because they do not affect the
    // picture.
    return std::ranges::equal(Batches(), other.Batches(), [](const Batch& a, const Batch& b) {
        return a.texture == b.texture && a.mask == b.mask && a.triangles == b.triangles;
    });
}

bool DrawList::Hides(Rect area) const {
    constexpr float Slack = 0.01f;
    float hiddenUpTo = area.x;
    // Walks from left to right over rectangles that cover the full height. For an area 0..100 with
    // rectangles 0..60 and 50..100, `hiddenUpTo` goes 0, 60, 100. Each step must move right, or
    // the loop would not end.
    while (hiddenUpTo < area.Right() - Slack) {
        const auto next = std::ranges::find_if(opaqueRects, [&](const Rect& rect) {
            return rect.y <= area.y + Slack && rect.Top() >= area.Top() - Slack && rect.x <= hiddenUpTo + Slack &&
                   rect.Right() > hiddenUpTo;
        });
        if (next == opaqueRects.end()) return false;
        hiddenUpTo = next->Right();
    }
    return true;
}

DrawList::Batch& DrawList::BatchFor(const TexturePtr& texture, Rect area) {
    // The earliest batch that can take it leaves the most room for what will be drawn on top of it.
    Batch* found = nullptr;
    // Searches from the newest batch back. The match is tested before the overlap, because new
    // triangles go after those already in a batch and so still cover them. Going past an
    // overlapping batch would put the new quads underneath it.
    for (std::size_t i = batchCount; i-- > 0;) {
        Batch& batch = batches[i];
        if (batch.texture == texture && batch.mask == mask) found = &batch;
        if (std::ranges::any_of(batch.areas, [&](const Rect& other) { return Overlap(area, other); })) break;
    }
    if (!found) {
        if (batchCount == batches.size()) batches.emplace_back();
        // Takes a cleared batch if there is one. The returned reference may dangle after the next
        // call, which can grow the vector.
        found = &batches[batchCount++];
        found->texture = texture;
        found->mask = mask;
    }
    found->areas.push_back(area);
    return *found;
}

}  // namespace ludo
