#pragma once

#include "engine/render/renderer.h"

namespace ludo {

/// A sheet of frosted glass over the sea that follows the camera, for a scene that has a sea. LudoScenery::Build
/// switches every one off.
class LudoSeaGlass final : public Component, public Instances<LudoSeaGlass> {
public:
    /// Disables it and its sheet.
    void SwitchOff();

    float opacity = 0.25f;
    /// Its alpha is not used.
    Color tint{0.9f, 0.95f, 1};
    /// Above the sea's surface.
    float heightOffset = 0.04f;
    /// The side of the square sheet.
    float size = 110;
    float grain = 0.22f;
    /// How often the grain repeats across the sheet.
    float tile = 48;

private:
    void OnEnable() override;
    void LateUpdate() override;
    LateStage Stage() const override { return LateStage::PinnedToCamera; }
    void ApplySettings();

    Ref<Renderer> sheet;
    Ref<Object> sea;
    MaterialPtr material;
};

}  // namespace ludo
