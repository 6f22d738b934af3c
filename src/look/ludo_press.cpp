/*
 * Arming a root adds a Watch, which regularly goes through the existing buttons and gives a Feel
 * to those beneath that root. The Feel notes the button's pose when a pointer goes down, sinks it,
 * and restores it on lift, exit or disabling. Both Arm functions look for their component first,
 * so arming twice adds nothing.
 */
#include "look/ludo_press.h"

#include "engine/canvas/button.h"
#include "engine/core/clock.h"
#include "look/glass_caps.h"

namespace ludo::LudoPress {
namespace {

constexpr double ScanSeconds = 0.4;
constexpr Color PressedTint{0.9f, 0.9f, 0.9f};
constexpr float FadeSeconds = 0.04f;
constexpr float SinkDepth = 3;
/// A key that is higher than this also gets lower by the depth that it sinks.
constexpr float SquashHeight = 28;

class Feel final : public Component, public PointerHandler {
public:
    explicit Feel(Button& armed) : button(armed) {}

private:
    struct Pose {
        Vec2 position, size;
    };

    struct Press {
        Pose home, sunk;
    };

    void OnEnable() override {
        if (!button) return;
        button->tints.pressed = PressedTint;
        button->tints.fadeSeconds = FadeSeconds;
    }

    void OnPointerDown(const UiPointer&) override {
        // A second finger on a held key is ignored; otherwise the sunk pose would be stored as
        // home and the key would stay low.
        if (held || !button || !button->Interactable()) return;
        UiRect& area = button->Area();
        const Pose home{area.Position(), area.OwnSize()};
        const Vec2 down{0, -SinkDepth};
        // A key at y 100 with an own height of 40 goes to y 97 and height 37; one 24 high moves
        // down but keeps its height.
        held = Press{home, {home.position + down, area.Height() > SquashHeight ? home.size + down : home.size}};
        area.SetPosition(held->sunk.position).SetSize(held->sunk.size);
        PressCaps(true);
    }

    void OnPointerUp(const UiPointer&) override { Release(); }
    void OnPointerExit(const UiPointer&) override { Release(); }
    void OnDisable() override { Release(); }

    void Release() {
        // Emptied before anything else, so that a lift or a disabling after an exit finds no press
        // and moves nothing.
        const std::optional<Press> press = std::exchange(held, std::nullopt);
        if (!press || !button) return;
        PressCaps(false);
        // Where the screen has laid the key out anew in the meantime, that holds.
        UiRect& area = button->Area();
        if (area.Position() == press->sunk.position) area.SetPosition(press->home.position);
        if (area.OwnSize() == press->sunk.size) area.SetSize(press->home.size);
    }

    void PressCaps(bool down) {
        if (GlassCaps* caps = Owner().Get<GlassCaps>()) caps->SetPressed(down);
    }

    Ref<Button> button;
    std::optional<Press> held;
};

class Watch final : public Component {
    void LateUpdate() override {
        if (Clock::RealNow() < next) return;
        // A button made after a scan waits for the next one, about 0.4 seconds at most, before it
        // has the feel.
        next = Clock::RealNow() + ScanSeconds;
        for (Button* button : Button::All()) {
            if (!button->Doomed() && button->Owner().IsUnder(Owner())) Arm(*button);
        }
    }

    double next = 0;
};

}  // namespace

void Arm(Object& root) {
    root.GetOrAdd<Watch>();
}

void Arm(Button& button) {
    if (!button.Owner().Get<Feel>()) button.Owner().Add<Feel>(button);
}

}  // namespace ludo::LudoPress
