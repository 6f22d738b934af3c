#pragma once

#include <string_view>

#include "look/kit.h"

namespace ludo {

/// The card that teaches turning the camera: with two fingers where there is a touch screen, else with the mouse.
class LudoOrbitGuide final : public Component, public Instances<LudoOrbitGuide> {
public:
    /// The setting that is 1 once the player has asked never to see it again.
    static constexpr std::string_view Key = "ludo.skipOrbitGuide";

    /// Shows it, unless it is on show or has been declined for good.
    static void Offer();
    static void Dismiss();
    /// It is on show, and the board takes no input.
    static bool Blocking() { return FirstActive() != nullptr; }

private:
    void Wake() override;
    void Update() override;
    void ToggleRemember();
    void Confirm();

    Ref<UiRect> card;
    KeyWidget rememberKey;
    bool remember = false;
};

}  // namespace ludo
