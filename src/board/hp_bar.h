#pragma once

#include <array>

#include "engine/render/renderer.h"
#include "match/rules/seat.h"

namespace ludo {

/// The ten pips over a piece, from green when it is whole to red when it is nearly shot down. It starts hidden.
/// From afar the pips close up into one striped bar.
class HpBar {
public:
    HpBar();

    /// Stands it at `position`, facing the main camera. With no hit points it hides. Call it after the camera has
    /// moved.
    void Show(int hp, Vec3 position);

private:
    struct Look {
        int filled = 0;
        bool gaps = true;

        friend bool operator==(const Look&, const Look&) = default;
    };

    OwnedObject root;
    std::array<Ref<Renderer>, FullHp> pips;
    Look shown;
};

}  // namespace ludo
