#include "board/contact_shade.h"

#include "board/board_meshes.h"
#include "look/painting.h"

namespace ludo {
namespace {

constexpr int Side = 192;
/// Half the slab's side, and how far from a foot the shade reaches, in lattice units.
constexpr float Half = BoardMeshes::SlabHalf / Lattice::Pitch;
constexpr float Reach = 0.9f;
constexpr float Darkest = 0.3f;

/// Darkens the pixels near the line round `outline`; what lies inside it is hidden by the tile.
void ShadeAround(Bitmap& picture, const Lattice::Polygon& outline) {
    constexpr float PixelsPerUnit = Side / (2 * Half);
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        const Vec2i low = glm::max(Vec2i{(glm::min(from, to) - Reach + Half) * PixelsPerUnit}, 0);
        const Vec2i high = glm::min(Vec2i{(glm::max(from, to) + Reach + Half) * PixelsPerUnit}, Side - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const float distance = SegmentDistance((Vec2{x, y} + 0.5f) / PixelsPerUnit - Half, from, to);
                const float shade = Lerp(1.f, Darkest, Square(1 - Clamp01(distance / Reach)));
                if (shade < picture.Get(x, y).r) picture.Set(x, y, Color::White.Shaded(shade));
            }
        }
        from = to;
    }
}

/// `half` is in board units.
Lattice::Polygon SquareAt(Vec2 center, float half) {
    const float h = half / Lattice::Pitch;
    return {center + Vec2{h, h}, center + Vec2{-h, h}, center + Vec2{-h, -h}, center + Vec2{h, -h}};
}

}  // namespace

TexturePtr PaintContactShade() {
    Bitmap picture{Side, Side, Color32::From(Color::White)};
    for (const auto& cell : Lattice::Foot()) ShadeAround(picture, cell);
    for (int seat = 0; seat < SeatCount; ++seat) {
        ShadeAround(picture, Lattice::Partners()[seat]);
        ShadeAround(picture, SquareAt(Lattice::PadLattice(seat), BoardMeshes::PadHalf));
        for (int index = 0; index < Lattice::RunwaySquares; ++index) {
            ShadeAround(picture, SquareAt(Lattice::RunwayLattice(seat, index), BoardMeshes::RunwayHalf));
        }
    }
    return Texture::Create(std::move(picture), {.mipmaps = false});
}

}  // namespace ludo
