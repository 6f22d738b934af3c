#pragma once

#include <array>

#include "engine/render/renderer.h"
#include "match/rules/seat.h"

namespace ludo {

/// The ten pips over a piece, from green when it is whole to red when it is nearly shot down. It starts hidden.
class HpBar {
public:
    HpBar();

    /// Stands it at `position`, facing the main camera. With no hit points it hides. Call it after the camera has
    /// moved.
    void Show(int hp, Vec3 position);

private:
    OwnedObject root;
    std::array<Ref<Renderer>, FullHp> pips;
    int filled = 0;
};

}  // namespace ludo
