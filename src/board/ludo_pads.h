#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/seat_colors.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "match/rules/plane_state.h"

namespace ludo {

/// The hangar spots of either board. A spot is dark while its piece is parked, breathes while that is out, and raises
/// a flag once it is home.
class LudoPads final : public Component {
public:
    /// Makes the root object "停机标记" with a pad for each of the `hangar` spots, four a seat, at the height `deck`.
    static LudoPads& Place(std::span<const Vec3> hangar, float deck, const SeatPalette& colors, bool showBase);

    /// From now on spot i shows `state[i]`, read every frame: it must stay where it is for as long as the pads live.
    void Sync(std::span<const PlaneState> state) { planes = state; }

    /// The spot of a piece that is out glows steadily instead of breathing.
    bool CalmEmpty = false;

private:
    struct Pad {
        Color tint;
        Ref<MeshRenderer> glow;
        Ref<Light> lamp;
        Ref<Object> flag;
        Ref<Object> flagHinge;
        /// When the flag was raised, while it is up.
        std::optional<double> flagBorn;

        void SetGlow(float amount);
        void WaveFlag(int spot, bool home);
    };

    void AddPad(Vec3 position, Color tint, bool showBase);
    void LateUpdate() override;

    std::vector<Pad> pads;
    std::span<const PlaneState> planes;
};

}  // namespace ludo
