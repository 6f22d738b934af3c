#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace ludo {

/// A seat's animal in its plane, in place of a piece's own mesh, with a propeller and a jet flame.
class AnimalPilot final : public Component {
public:
    /// Puts the pilot of `seat` on the piece `view`, hides the piece's own mesh and fits its box collider and its
    /// scale: `hangarScale` times that scale is the size in the hangar. None, and no change, when the art is missing.
    static AnimalPilot* Mount(Object& view, int seat, float hangarScale);

    AnimalPilot(Object& propeller, Object& flame) : rotor(propeller), jet(flame) {}

    /// Runs the engine for this frame only. With a `power` of 0 the propeller spins without a flame.
    void Drive(float power);

private:
    void LateUpdate() override;
    void OnDisable() override;

    Ref<Object> rotor;
    Ref<Object> jet;
    float speed = 0;
    float thrust = 0;
    std::int64_t lastFrame = -1;
};

}  // namespace ludo
