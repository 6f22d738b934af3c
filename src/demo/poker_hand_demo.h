#pragma once

#include <vector>

#include "demo/hand.h"
#include "engine/render/camera.h"

namespace Morva::Poker {

/// What the scene hands to the demo.
struct PokerHandSettings {
    /// In the order in which they take taps; the first opens the close-up. Each one's local x runs along world z.
    std::vector<Ref<SkinnedMeshRenderer>> cards;
    /// Goes in each card's "NeonRim" slot while `movingHighlight` is on. Its shader follows "_Lap".
    MaterialPtr movingRim;
    bool movingHighlight = true;
    float lapSeconds = 2;
    /// Orthographic.
    Ref<Camera> view;
    /// Hidden while the close-up is complete.
    std::vector<Ref<Renderer>> openCards;
};

/// A hand of face-down cards that taps lift step by step, and at last turn over. Disabling it puts everything back.
/// Without a camera, without cards or with a card that lacks its bones it warns and does nothing.
class PokerHandDemo final : public Component, public PokerHandSettings {
public:
    explicit PokerHandDemo(PokerHandSettings settings) : PokerHandSettings(std::move(settings)) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void Press(Vec2 position);
    void MoveCamera();
    void ShowOpenCards(bool shown);
    void SwitchRim(bool on);

    std::vector<Hand> hands;
    /// How far the close-up has gone, 0..1.
    float focus = 0;
    /// The pulsing rim is in place.
    bool active = false;
    Vec3 startPosition;
    Quat startRotation;
    float startSize = 0;
};

}  // namespace Morva::Poker
