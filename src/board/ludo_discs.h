#pragma once

#include <array>
#include <span>

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "match/rules/plane_state.h"

namespace ludo {

/// Lights the white dots of the track: one flashes as a plane steps on it, and those under standing planes blink in
/// step. While it is disabled the dots keep the look they have.
class LudoDiscs final : public Component, public Instances<LudoDiscs> {
public:
    /// Makes the root object "圆饼高亮", which takes over the dots among the board's children.
    static LudoDiscs& Build(Object& board);

    /// These act on the discs built last, if any. A cell that is not on the track is ignored.
    static void FlashTrack(int cell);
    static void ShowParked(std::span<const PlaneState> planes);

private:
    struct Dot {
        Ref<Renderer> renderer;
        Ref<Light> lamp;
        double flashUntil = 0;
        bool parked = false;
    };

    void LateUpdate() override;

    static inline Ref<LudoDiscs> live;
    std::array<Dot, TrackLength> dots;
};

}  // namespace ludo
