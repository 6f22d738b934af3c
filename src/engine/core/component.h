#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ludo {

class Object;

/// Late updates run stage by stage, so that each sees the finished work of the stages before it.
enum class LateStage { Normal, FollowCamera, OrbitCamera, PinnedToCamera, Last };

/// What about a component's object has just changed.
enum class ObjectChange {
    LocalPose,  ///< Its own local position, rotation or scale.
    Ancestry,   ///< It, or an object above it, has a new parent.
    Children,   ///< A child came, went or changed places.
};

/// A piece of behaviour or looks on an Object, made by Object::Add. Override the callbacks you need; one that throws is
/// logged and the frame goes on. Owner() is not known yet in the constructor: use Wake.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *ownerObject; }

    bool Enabled() const { return isEnabled; }
    /// A disabled component gets no updates, but keeps its tasks.
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool ActiveAndEnabled() const { return isLive; }

    /// Removes this component, not its object, at the end of the frame's updates.
    void Remove();
    /// It will be gone at the end of the frame's updates, and gets no more of them.
    bool Doomed() const;

    /// Runs `task` at once up to its first wait. It is stopped when this component goes or its object is deactivated;
    /// on an inactive object it never starts.
    TaskHandle Run(Task task);
    void StopAllTasks();

protected:
    /// At once when added, active or not.
    virtual void Wake() {}
    /// Before the first update.
    virtual void Start() {}
    /// Whenever ActiveAndEnabled changes: also right after Wake and right before OnDestroy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Its tasks have been stopped; everything that is destroyed along with it can still be reached.
    virtual void OnDestroy() {}
    virtual void OnObjectChanged(ObjectChange) {}

private:
    friend class Object;
    friend class RunningTask;
    friend class Scene;

    // A component that does not override these is asked once and then left out of the loop.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }
    virtual LateStage Stage() const { return LateStage::Normal; }

    void RefreshLive();
    void Retire();

    Object* ownerObject = nullptr;
    std::vector<TaskHandle> tasks;
    bool isEnabled = true;
    bool isLive = false;
    bool isRemoved = false;
    bool isRetired = false;
    bool hasStarted = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

}  // namespace ludo
