/*
 * Turns two timers, the seconds since the button became ready and the end of the last press, into
 * the look that its body shows each frame. Animate keeps the first timer from the readiness that
 * it is given, and Press sets the second. CurrentMood only reads both, so IconButton needs no
 * animation state of its own. Hit tests the button where the latest Animate put it.
 */
#include "match/roll_button.h"

#include "audio/ludo_sfx.h"
#include "engine/core/collider.h"
#include "engine/render/sprite_renderer.h"
#include "look/board_view.h"
#include "look/riziviraz.h"
#include "match/golden_button.h"

namespace ludo {
namespace {

constexpr float RollReadyMul = 1.55f;
constexpr float PopSeconds = 0.55f;
constexpr double PressSeconds = 0.42;
constexpr double BreathRate = 3.8;
constexpr float Reach = 12;
/// From the board view's lower right corner, in heights of the view.
constexpr Vec2 CornerOffset{0.142f, 0.15f};

/// Shoots up to 1 and wobbles just below it.
float Elastic(float u) {
    // The formula starts at 0 and first reaches 1 at u = 0.095; the clamp cuts off what would
    // swing above. The deepest dip after that is about 0.93, at u = 0.38.
    if (u <= 0 || u >= 1) return Clamp01(u);
    return Clamp01(std::exp2(-10 * u) * std::sin((u - 0.095f) * Tau / 0.38f) + 1);
}

class IconButton final : public RollButton::Form {
public:
    IconButton(Object& root, const SpritePtr& icon) : picture(root.Add<SpriteRenderer>(icon)) {
        picture->sortingOrder = 20;
        root.Add<SphereCollider>(0.92f * icon->WorldRect().width / 2);
    }

    void Show(const RollButton::Mood& mood, const Camera& camera) override {
        const float viewHeight = 2 * RollButton::Distance * std::tan(camera.fieldOfView / 2 * DegToRad);
        // The icon's width as a share of the view's height: 0.181 at rest, about 0.205 once fully
        // popped.
        const float share = 0.181f + 0.043f * (mood.pop - 1) + 0.007f * mood.pulse - 0.021f * mood.dip;
        picture->Owner().SetLocalScale(share * viewHeight / picture->sprite->WorldRect().width);
        picture->color = RollButton::IconTint(mood.ready);
    }

private:
    Ref<SpriteRenderer> picture;
};

}  // namespace

RollButton::RollButton() : root(Object::Create("掷骰按钮")) {
    if (const SpritePtr icon = Riziviraz::Icon(Riziviraz::DieIcon)) {
        form = std::make_unique<IconButton>(*root, icon);
    } else {
        form = std::make_unique<GoldenButton>(*root);
    }
}

bool RollButton::Hit(Vec2 point) const {
    const Camera* camera = Camera::Main();
    if (!camera || rollHidden) return false;
    const std::optional<RayHit> hit = Raycast(camera->ScreenRay(point), Reach);
    return hit && hit->object->IsUnder(*root);
}

void RollButton::Press() {
    LudoSfx::RollPress();
    rollPressUntil = Clock::Now() + PressSeconds;
}

void RollButton::SetHidden(bool hidden) {
    rollHidden = hidden;
    root->SetActive(!hidden);
}

void RollButton::Animate(bool ready) {
    root->SetActive(!rollHidden);
    if (ready && !rollHidden) {
        if (!rollPopT) LudoSfx::YourTurn();
        rollPopT = rollPopT.value_or(0) + Clock::Delta();
    } else {
        // Forgetting the time makes the cue and the pop start anew at the next ready frame, also
        // after the button was hidden.
        rollPopT.reset();
    }

    const Camera* camera = Camera::Main();
    if (!camera || rollHidden) return;
    // The offset is in view heights, so its x is divided by the aspect: at an aspect of 2, 0.142
    // heights are 0.071 widths.
    const Vec3 spot{BoardView::Width() - CornerOffset.x / camera->Aspect(), CornerOffset.y, Distance};
    root->SetPosition(camera->ViewportToWorld(spot)).SetRotation(camera->Owner().Rotation());
    form->Show(CurrentMood(), *camera);
}

RollButton::Mood RollButton::CurrentMood() const {
    const double now = Clock::Now();
    Mood mood{.ready = rollPopT.has_value()};
    if (mood.ready) {
        mood.pop = Lerp(1.f, RollReadyMul, Elastic(*rollPopT / PopSeconds));
        mood.pulse = static_cast<float>(0.5 + 0.5 * std::sin(BreathRate * now));
    }
    if (now < rollPressUntil) {
        // Runs from 0 at the press to 1 at its end. The dip is deepest halfway, while the flash
        // falls from 1 to about 0.04.
        const auto pressed = static_cast<float>(1 - (rollPressUntil - now) / PressSeconds);
        mood.dip = std::sin(Pi * pressed);
        mood.flash = std::exp(-3.2f * pressed);
    }
    return mood;
}

}  // namespace ludo
