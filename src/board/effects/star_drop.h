#pragma once

#include <array>
#include <optional>

#include "board/effects/star_delivery.h"
#include "board/effects/star_ship.h"

namespace ludo {

class Camera;
class UiRect;

/// One airdrop on show, from the ship's entry to the card's flight. Its objects go with it.
class StarDrop {
public:
    /// The card is shown on `canvas`.
    StarDrop(StarDropArt& sharedArt, UiRect& canvas, const StarDropState& first);

    /// Takes the server's latest word, given at its time `clock`.
    void Hear(const StarDropState& latest, std::int64_t clock);
    /// Every frame. It does nothing once the opening is over.
    void Animate(const DropBoard& board);

private:
    void ShapeRing(Vec3 spot, float age, float openAge);
    void PoseChest(Vec3 spot, float age, float openAge, const Camera& camera);
    void Reveal(float age, const Camera& camera, bool mine);
    void BuildReward();
    /// `burst` and `flight` run from 0 to 1.
    void PlaceReward(Vec2 viewportPoint, float burst, float flight, bool mine);
    UiRect* RewardTarget() const;

    StarDropArt& art;
    Ref<UiRect> bar;
    StarDropState state;
    /// On the real clock: the earliest estimate of the launch, and when the chest began to open.
    std::optional<double> launch;
    std::optional<double> open;

    OwnedObject root;
    std::optional<StarShip> ship;
    Ref<Object> chest;
    Ref<Object> lid;
    Ref<LineRenderer> ring;
    std::array<Ref<LineRenderer>, 12> stars;
    OwnedObject reward;
};

}  // namespace ludo
