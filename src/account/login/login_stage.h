#pragma once

#include "account/login/stage_layout.h"
#include "look/kit.h"

namespace ludo {

/// How far each movement of the intro has come, 0..1. The default is the stage at rest.
struct IntroPose {
    static constexpr float Duration = 4.6f;
    static IntroPose At(float seconds);

    /// The hero flies to the middle of the screen.
    float flyIn = 1;
    float title = 1;
    /// The hero glides home, and the other planes and the form appear.
    float settle = 1;
};

/// The cloud port behind the login form: the sky, the title, four bobbing aeroplanes and drifting gold.
class LoginStage {
public:
    /// Its sky and title pictures are there; the others may be missing.
    static bool Available();

    explicit LoginStage(UiObject canvas);

    /// Shows the title in the current language. True when that changed it.
    bool RefreshTitle();
    /// Lays the art out, and tells where the form goes.
    const StageLayout& Fit(const LudoSideFit& canvas, bool registering);
    /// Every frame. `sway`, 0..1, scales the idle movement of the planes and the title.
    void Animate(const IntroPose& pose, float sway);

private:
    static constexpr int MoteCount = 12;

    struct Plane {
        Ref<UiRect> rect;
        Ref<RawImage> streak, prop, ring;
    };

    void BuildPlane(UiObject canvas, int index);
    void FitPlane(int index);
    void MovePlane(int index, const IntroPose& pose, float sway);
    void MoveMote(int index, float opacity);

    StageLayout layout;
    std::array<Ref<RawImage>, StageLayout::BandCount> skyBands;
    Ref<RawImage> titleArt;
    std::string titleLanguage;
    std::array<Plane, StageLayout::PlaneCount> planes;
    std::array<Ref<RawImage>, MoteCount> motes;
};

}  // namespace ludo
