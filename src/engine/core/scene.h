#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace ludo {

/// The one scene: it owns every object and runs their components and tasks. Main thread only.
class Scene {
public:
    /// The objects that have no parent, active or not.
    static const std::vector<Object*>& Roots() { return RootList(); }
    static std::size_t ObjectCount();

    /// The first active object of that name, anywhere. It walks the scene: keep the answer in a Ref.
    static Object* Find(std::string_view name);

    /// A frame up to its drawing: starts, updates, tasks, late updates, destruction. The clock has been advanced.
    static void Update();
    /// The rest of the frame, after its drawing.
    static void EndFrame();
    /// A whole frame of `seconds` with no input and no drawing.
    static void Step(double seconds = 1.0 / 60);

    /// Destroys every object now. Not for use inside a frame.
    static void Clear();

private:
    friend class Component;
    friend class Object;

    static std::vector<Object*>& RootList();
    static Object& Adopt(std::unique_ptr<Object> object);
    static void QueueStart(Component& component);
    static void Doom(Object& object);
    static void Doom(Component& component);
    static bool IsQueued(const Object& object);
    static void Redoom(Object& object, bool doomed);

    static void StartNewComponents();
    static void DestroyDoomed();
    static void Retire(Object& object);
    static void Free(Object& object);
    static void Free(Component& component);
};

}  // namespace ludo
