#pragma once

#include <array>
#include <vector>

#include "board/seat_colors.h"
#include "engine/render/renderer.h"

namespace ludo {

/// Makes lamps of the arrows of each sea crossing, with a pulse that chases along them, and of a modelled board's
/// runway dots, which breathe.
class LudoSeaLights final : public Component {
public:
    /// Makes the root object "过海灯光" for the lamps under `board`.
    static LudoSeaLights& Build(Object& board, const SeatPalette& seatColors);

private:
    struct Lane {
        std::vector<Ref<Renderer>> arrows;
        Color color;
    };

    void LateUpdate() override;

    std::array<Lane, SeatCount> lanes;
    std::vector<Ref<Renderer>> runwayLamps;
};

}  // namespace ludo
