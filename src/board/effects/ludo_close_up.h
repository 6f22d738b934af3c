#pragma once

#include <functional>
#include <span>

#include "engine/render/camera.h"

namespace ludo {

/// A second camera that glides in on a moving plane, follows it, and glides back to the wide view. While the component
/// is disabled it stands still.
class LudoCloseUp final : public Component, public Instances<LudoCloseUp> {
public:
    static constexpr float PushSeconds = 0.54f;
    static constexpr float ReturnSeconds = 0.64f;

    /// Gives a camera the board's projection.
    using Framing = std::function<void(Camera&)>;

    /// On a new object "特写". The cells of `track` tell how near it goes; `frame` runs on a camera before it takes
    /// over.
    static LudoCloseUp& Create(Camera& wide, std::span<const Vec3> track, Framing frame);
    /// A close-up is on its way in, following, or on its way out: the main camera is not the wide one.
    static bool Showing();
    /// The mean distance between the neighbouring cells of a closed track.
    static float CellLength(std::span<const Vec3> track);

    /// Starts from whatever is in view, also in the middle of another close-up.
    void Show(Object& target);
    /// Starts the way back. So does a target that is hidden or gone.
    void Hide();
    /// Back to the wide camera at once.
    void Cancel();

private:
    enum class Shot { Idle, In, Follow, Out };

    void LateUpdate() override;
    LateStage Stage() const override { return LateStage::FollowCamera; }
    void OnDestroy() override;

    Vec3 Focus() const;
    void PushIn();
    void PullOut();
    void Use(Camera* next, Camera* last) const;

    Ref<Camera> wide;
    Ref<Camera> close;
    Framing frame;
    float cell = 0;

    Shot shot = Shot::Idle;
    Ref<Object> plane;
    float blendT = 0;
    Vec3 fromPos;
    Quat fromRot;
    Quat trackingRotation;
    /// Towards the focus in the first camera's own space, with z = 1.
    Vec3 startRay;
    float startDepth = 0;
    float closeDepth = 0;
};

}  // namespace ludo
