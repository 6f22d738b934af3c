#pragma once

#include <array>

#include "look/place.h"
#include "look/screen_fit.h"

namespace ludo {

/// Where things stand on the login stage, in canvas units: the sheet on the right, the art in the strip left of it.
struct StageLayout {
    static constexpr int PlaneCount = 4;
    static constexpr int BandCount = 4;
    /// The sky picture is cut at these texture coordinates, so that its moon, in the third band, can keep its shape.
    static constexpr std::array<float, BandCount + 1> BandStops{0, 0.18f, 0.515f, 0.645f, 1};

    struct Plane {
        /// Its centre, from the canvas's top left corner with y up.
        Vec2 home{0};
        float side = 0;
    };

    /// The aspects are those of the two pictures.
    static StageLayout For(const LudoSideFit& canvas, bool registering, float skyAspect, float titleAspect);

    Vec2 canvasSize{0};
    /// The canvas's height within the safe area.
    float usableHeight = 0;

    Place sheet;
    float formScale = 1;
    Vec2 formInset{0};
    Place language;

    Place title;
    std::array<float, BandCount + 1> bandEdges{};
    std::array<Plane, PlaneCount> planes;
};

}  // namespace ludo
