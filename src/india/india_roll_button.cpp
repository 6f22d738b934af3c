#include "india/india_roll_button.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "look/board_view.h"
#include "match/roll_button.h"

namespace ludo {
namespace {

/// From the board view's right edge, in heights of the view.
constexpr float Margin = 0.062f;
/// A board view narrower than this has no room beside the board, so the button sits lower.
constexpr float NarrowView = 1.24f;
/// The flat icon's width, in heights of the view: it just clears the palace's corner.
constexpr float IconShare = 0.098f;
constexpr float ModelSizePerTangent = 0.093f / 0.235f;
constexpr double BreathRate = 3.8;

}  // namespace

IndiaRollButton::IndiaRollButton() {
    for (Object* root : Scene::Roots()) {
        if (root->Name() != "掷骰按钮" || root->Doomed()) continue;
        button = root;
        wasActive = root->ActiveSelf();
    }
}

void IndiaRollButton::Restore() {
    if (button) button->SetActive(wasActive);
}

void IndiaRollButton::PlaceRollButton(bool ready) {
    const Camera* camera = Camera::Main();
    if (!button || !camera) return;

    const float width = BoardView::Width();
    const float aspect = camera->Aspect();
    const Vec3 spot{width - Margin / aspect, aspect * width < NarrowView ? 0.066f : 0.132f, RollButton::Distance};
    const auto breath = static_cast<float>(0.5 + 0.5 * std::sin(BreathRate * Clock::Now()));
    const float swell = ready ? 1.12f + 0.05f * breath : 1;
    const float tangent = std::tan(camera->fieldOfView / 2 * DegToRad);

    button->SetActive(true);
    button->SetPosition(camera->ViewportToWorld(spot));
    if (auto* icon = button->Get<SpriteRenderer>()) {
        const float viewHeight = 2 * RollButton::Distance * tangent;
        icon->color = RollButton::IconTint(ready);
        button->SetRotation(camera->Owner().Rotation())
            .SetLocalScale(swell * IconShare * viewHeight / icon->sprite->WorldRect().width);
    } else {
        button->SetRotation(camera->Owner().Rotation() * Euler(-28, 8, 0))
            .SetLocalScale(std::max(swell * tangent * ModelSizePerTangent, 0.02f));
    }
}

}  // namespace ludo
