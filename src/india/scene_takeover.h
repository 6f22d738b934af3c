#pragma once

#include <vector>

#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace ludo {

/// Clears the stage for the India board: hides the classic board and every screen, and sets the night's sky and lights.
/// What the scene lacks is skipped.
class SceneTakeover {
public:
    /// `own` stays on show, and holds the lights that have to be made.
    explicit SceneTakeover(Object& own);

    /// Puts everything back as it was.
    void RestoreDuviduZazud();

private:
    struct SavedLight {
        Ref<Light> light;
        LightSettings settings;
        Quat rotation;
    };

    void HideDuviduZazud(const Object& own);
    void UseDuviduZazudSky(Object& own);
    Light* Borrow(std::string_view name);
    void Hide(Object& object);
    void Disable(Component* component);

    std::vector<Ref<Object>> covered;
    std::vector<Ref<Component>> disabled;
    std::vector<SavedLight> lights;
    Environment skyWas = Environment::Current();
};

}  // namespace ludo
