#pragma once

#include "engine/render/line_renderer.h"

namespace ludo {

class StarDropArt;

/// The ship of an airdrop, with its trail and its tractor beam. It circles the board twice, hovers, and leaves.
class StarShip {
public:
    /// Ages of the drop, in seconds: the ship has come to a stand over the cell; it is out of sight.
    static constexpr float Arrived = 5, Gone = 7.4f;

    StarShip(StarDropArt& art, Object& parent);

    /// Shows it at the age `t`, on its way round the board's `center` to `spot`.
    void Fly(float t, Vec3 center, Vec3 spot);
    /// Where its cargo hangs.
    Vec3 Hook() const;

private:
    OwnedObject ship;
    OwnedObject beam;
    OwnedObject trail;
};

}  // namespace ludo
