#pragma once

#include <array>

#include "engine/render/mesh_renderer.h"
#include "india/rules/india_rules.h"

/// The palace that India is played in: a cross of tiles on a 15 x 15 grid round the origin, with red's arm towards -z.
namespace ludo::IndiaBoard {

/// The size of one square of the grid.
inline constexpr float Pitch = 0.78f;

/// A board's object, and those of its parts that light up during play.
struct Parts {
    Ref<Object> root;
    std::array<Ref<Renderer>, TrackLength> trackTiles;
    std::array<std::array<Ref<Renderer>, IndiaRules::LaneLength>, SeatCount> laneTiles;
    /// By piece.
    std::array<Ref<Renderer>, PieceCount> dockRings, dockCups;
};

/// Builds "印度棋盘" in place of any earlier one. Without the palace model it gets a plain base, stars and arrows.
Parts Build(Object* parent, std::string_view frameModel = "India/LotusFrame");

/// Where a piece stands. `index`, its number within the seat, matters only in the hangar and the centre.
Vec3 Place(IndiaZone zone, int seat, int cell, int index);
/// The middle of a cell, or of a seat's share of the centre.
Vec3 CellCenter(IndiaZone zone, int seat, int cell);

/// A soft shadow that lies flat under `parent`; it shows nothing when its shader is missing.
Object& PieceShade(Object& parent);
/// The shared enamel of that look. `half` is half the width of a tile, and a `well` darkens towards its rim.
MaterialPtr Mat(Color color, float smoothness, float metallic, float half = 0, bool well = false);

/// How one material slot of a model is painted.
struct Finish {
    std::string_view slot;
    Color color;
    float smoothness = 0;
    float metallic = 0;
};

/// The enamel for a slot of that name. The last of `finishes` serves every name that they lack.
MaterialPtr Mat(std::span<const Finish> finishes, std::string_view slot);

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color32{r, g, b, 255}.ToColor();
}

}  // namespace ludo::IndiaBoard
