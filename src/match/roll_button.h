#pragma once

#include <memory>
#include <optional>

#include "engine/render/camera.h"

namespace ludo {

/// The scene object "掷骰按钮", which floats in front of the camera in the lower right corner of the board view. It
/// pops and breathes while the viewer may throw, and dips and flashes when pressed. It is the art set's dice icon, or
/// without that a golden push button.
class RollButton {
public:
    /// How it looks at one moment.
    struct Mood {
        bool ready = false;
        /// Its size: 1 at rest, more when ready.
        float pop = 1;
        /// These run 0..1.
        float pulse = 0;
        float dip = 0;
        float flash = 0;
    };

    /// One of its two bodies.
    class Form {
    public:
        virtual ~Form() = default;
        /// The button has been put in place, facing as `camera` does.
        virtual void Show(const Mood& mood, const Camera& camera) = 0;
    };

    /// How far in front of the camera it floats.
    static constexpr float Distance = 3.1f;

    static constexpr Color IconTint(bool ready) { return Color::White * (ready ? 1 : 0.82f); }

    RollButton();

    /// Whether a press at that point of the screen lands on it.
    bool Hit(Vec2 point) const;
    /// Sounds and starts the dip.
    void Press();
    void SetHidden(bool hidden);
    /// Every frame, once the camera has moved. Becoming ready sounds the your-turn cue.
    void Animate(bool ready);

private:
    Mood CurrentMood() const;

    OwnedObject root;
    std::unique_ptr<Form> form;
    bool rollHidden = false;
    double rollPressUntil = 0;
    /// Seconds since it became ready; none while it is not.
    std::optional<float> rollPopT;
};

}  // namespace ludo
