/*
 * Turns the scene over to the India board and can turn it back. The constructor first hides what
 * belongs to the classic board, then sets sky and lights. Whatever gets hidden, disabled or
 * borrowed is noted beforehand, and `RestoreDuviduZazud` works through those notes. The sky is
 * saved by the member's initializer, which runs before the constructor's body changes it.
 * Destruction restores nothing, so the owner must ask for it.
 */
#include "india/scene_takeover.h"

#include <algorithm>

#include "board/effects/ludo_close_up.h"
#include "board/ludo_discs.h"
#include "engine/canvas/canvas.h"
#include "engine/core/scene.h"
#include "match/ludo_match.h"
#include "match/stage/stage_lights.h"

namespace ludo {
namespace {

/// The account's services and the sparks of all effects are needed on either board.
constexpr std::array<std::string_view, 2> SharedRoots{"玩家登录", "飞行光点"};

/// Its sun is dimmer than the classic one.
constexpr float Exposure = 0.6f;
constexpr LightSettings Sun{.type = LightType::Directional,
                            .color = {1, 0.96f, 0.88f},
                            .intensity = 1.58f,
                            .shadows = true,
                            .shadowStrength = 0.42f};
constexpr LightSettings Fill{.type = LightType::Directional, .color = {0.62f, 0.76f, 1}, .intensity = 0.28f};

// The India board is seen through the same camera and lit by the same lights, so roots that carry
// them must not be switched off.
bool Stays(const Object& root) {
    return root.Get<Camera>() || root.Get<Light>() || root.Get<Bloom>() || std::ranges::count(SharedRoots, root.Name());
}

}  // namespace

SceneTakeover::SceneTakeover(Object& own) {
    HideDuviduZazud(own);
    UseDuviduZazudSky(own);
}

void SceneTakeover::HideDuviduZazud(const Object& own) {
    Disable(LudoMatch::FirstActive());
    for (LudoDiscs* discs : LudoDiscs::All()) Disable(discs);
    for (LudoCloseUp* closeUp : LudoCloseUp::All()) Disable(closeUp);

    // Canvases are looked up by themselves because one may lie below a root that stays.
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->Owner().ActiveInHierarchy()) Hide(canvas->Owner());
    }
    // The walk goes over a copy, so switching objects off cannot disturb the list it reads.
    for (Object* root : std::vector{Scene::Roots()}) {
        if (root != &own && !Stays(*root)) Hide(*root);
    }
}

void SceneTakeover::UseDuviduZazudSky(Object& own) {
    ApplySky();
    Environment::Current().exposure = Exposure;
    if (Light* sun = Borrow("Directional Light")) {
        sun->Settings() = Sun;
        sun->Owner().SetRotation(Euler(48, 53, 0));
    }
    if (Light* fill = Borrow("Fill Light")) {
        // A borrowed fill light keeps its own colour and direction and takes over the intensity
        // alone. One made here gets all of `Fill`.
        fill->intensity = Fill.intensity;
    } else {
        own.AddChild("Fill Light").SetRotation(Euler(24, 210, 0)).Add<Light>(Fill);
    }

    // The classic board's probe has been hidden with it.
    auto& probe = own.AddChild("Board Reflections").SetPosition({0, 0.8f, 0}).Add<ReflectionProbe>();
    probe.boxProjection = true;
    probe.size = {16, 8, 16};
    probe.intensity = 1.05f;
}

Light* SceneTakeover::Borrow(std::string_view name) {
    const Object* object = Scene::Find(name);
    Light* light = object ? object->Get<Light>() : nullptr;
    if (!light) return nullptr;
    // Noted before the light is handed out, because the caller overwrites its settings and
    // rotation straight away.
    lights.push_back({light, light->Settings(), object->Rotation()});
    light->SetEnabled(true);
    return light;
}

void SceneTakeover::Hide(Object& object) {
    // What was hidden already is not noted, or restoring would show it. A root canvas met by both
    // loops is therefore noted once.
    if (!object.ActiveSelf()) return;
    covered.emplace_back(object);
    object.SetActive(false);
}

void SceneTakeover::Disable(Component* component) {
    if (!component || !component->Enabled()) return;
    disabled.emplace_back(component);
    component->SetEnabled(false);
}

void SceneTakeover::RestoreDuviduZazud() {
    Environment::Current() = skyWas;
    for (const SavedLight& saved : lights) {
        // A light, object or component may have gone while the India board was open, so each
        // reference is tested before use.
        if (!saved.light) continue;
        saved.light->Settings() = saved.settings;
        saved.light->Owner().SetRotation(saved.rotation);
    }
    for (const Ref<Object>& object : covered) {
        if (object) object->SetActive(true);
    }
    for (const Ref<Component>& component : disabled) {
        if (component) component->SetEnabled(true);
    }
}

}  // namespace ludo
