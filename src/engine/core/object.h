#pragma once

#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instances.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace ludo {

/// Which pose an object keeps when it gets a new parent.
enum class Keep { LocalPose, WorldPose };

/// A named node of the scene, with a pose, children and components. The scene owns it: pointers and references are good
/// until the end of the frame's updates, a Ref for ever. Searches skip whatever has been destroyed this frame.
class Object final : public Tracked {
public:
    /// A new active object at its parent's origin; with no parent, at the root of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    Object& AddChild(std::string childName) { return Create(std::move(childName), this); }

    /// Takes effect, with all children, at the end of the frame's updates.
    void Destroy();
    void DestroyChildren();
    bool Doomed() const { return doomed; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Deactivating stops the tasks of this object and of all below it.
    void SetActive(bool active);

    // Hierarchy

    Object* Parent() const { return parent; }
    void SetParent(Object* newParent, Keep keep = Keep::LocalPose);
    /// In order, doomed ones included. Copy it when the loop adds or moves children.
    const std::vector<Object*>& Children() const { return children; }
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Takes the object out of its parent's list, then puts it in at `index` (clamped).
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// A child by name, or a descendant by an "a/b" path, active or not.
    Object* Find(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    Object* FindDeep(std::string_view wanted) const;

    /// Calls `visit(Object&)` for this object and all below it, parents first, active or not.
    template <class Visit>
    void Walk(Visit&& visit) {
        if (doomed) return;
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->Walk(visit);
    }

    // Components

    /// Constructs a `T` from `args` and wakes it.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`; `T` may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->isRemoved) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* present = Get<T>();
        return present ? *present : Add<T>();
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// On this object or below it, parents first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) {
            if (!children[i]->doomed) found = children[i]->GetInChildren<T>();
        }
        return found;
    }

    /// The first `T` of this object and of each below it, parents first, active or not.
    template <class T>
    std::vector<T*> AllInChildren() {
        std::vector<T*> found;
        Walk([&](const Object& each) {
            if (T* match = each.Get<T>()) found.push_back(match);
        });
        return found;
    }

    /// A range of `Component*`, in the order they were added.
    auto Components() const {
        return components | std::views::transform([](const auto& each) { return each.get(); });
    }

    // Pose within the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }

    // Pose in the world

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// Exact unless a turned object hangs under an unevenly scaled one.
    Vec3 WorldScale() const;
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& LookAt(Vec3 point, Vec3 up = Axis::Up) { return SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    const Mat4& LocalToWorld() const {
        if (worldStale) RefreshWorld();
        return world;
    }
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 PointToWorld(Vec3 local) const { return LocalToWorld() * Vec4{local, 1}; }
    Vec3 PointToLocal(Vec3 point) const { return WorldToLocal() * Vec4{point, 1}; }

private:
    friend class Scene;

    explicit Object(std::string initialName) : name(std::move(initialName)) {}

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Object*>& Siblings() const;
    void Notify(ObjectChange change);
    void NotifyAncestry();
    void MarkDoomed();
    void RefreshActive();
    Object& PoseChanged();
    void MarkWorldStale();
    void RefreshWorld() const;

    std::string name;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::size_t sceneSlot = 0;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 world{1};
    mutable bool worldStale = true;

    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
};

/// Destroys its object when it goes out of scope: for things that must not outlive a task or their holder.
class OwnedObject {
public:
    OwnedObject() = default;
    OwnedObject(Object& owned) : object(owned) {}
    OwnedObject(OwnedObject&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    OwnedObject& operator=(OwnedObject other) {
        std::swap(object, other.object);
        return *this;
    }
    ~OwnedObject() { Reset(); }

    /// Destroys the object now; this reads as empty at once.
    void Reset() {
        if (Object* live = std::exchange(object, nullptr).Get()) live->Destroy();
    }

    /// Gives up the object, which lives on; this reads as empty at once.
    Object* Release() { return std::exchange(object, nullptr).Get(); }

    Object* Get() const { return object.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Object& operator*() const { return *object; }
    Object* operator->() const { return &*object; }

private:
    Ref<Object> object;
};

}  // namespace ludo
