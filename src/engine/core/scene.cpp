/*
 * Owns the objects and drives each frame: it starts new components, runs updates, tasks and late
 * updates, then destroys what was doomed on the way. The work lists hold Refs, so whatever has
 * been freed reads as empty and is skipped. Destruction comes in two passes, first retiring and
 * then freeing, and repeats until nothing more is queued.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/running_task.h"

namespace ludo {
namespace {

using Components = std::vector<Ref<Component>>;

struct State {
    // Each object's `sceneSlot` is its index in here; Adopt() sets it and Free() keeps it right.
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> roots;
    Components starting;
    Components updating;
    std::array<Components, static_cast<int>(LateStage::Last) + 1> lateUpdating;
    Components doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
};

State& TheState() {
    // Never destroyed: statics that own objects may end after it would have.
    static auto& state = *new State;
    return state;
}

/// Calls `callback` on each component that is running, then drops those that are gone or no longer `want` it.
void RunEach(Components& components, void (Component::*callback)(), bool Component::* want) {
    // The update lists grow only in StartNewComponents(), which runs between these passes, so
    // iterating directly holds as long as no callback runs a frame itself.
    for (const Ref<Component>& handle : components) {
        Component* each = handle.Get();
        if (!each || !each->ActiveAndEnabled() || each->Doomed()) continue;
        Log::Guarded(each->Owner().Name(), [&] { (each->*callback)(); });
    }
    // Inactive components were skipped but stay listed, so they are called again once active. One
    // that no longer wants the call is dropped for good, as `hasStarted` keeps it from being
    // listed again.
    std::erase_if(components, [&](const Ref<Component>& each) { return !each || !(each.Get()->*want); });
}

// An inactive or doomed object hides everything below it. The search goes deep first, so a match
// below the first root wins over a later root of that name.
Object* FindActive(const std::vector<Object*>& among, std::string_view name) {
    for (Object* each : among) {
        if (!each->ActiveSelf() || each->Doomed()) continue;
        if (each->Name() == name) return each;
        if (Object* below = FindActive(each->Children(), name)) return below;
    }
    return nullptr;
}

}  // namespace

std::size_t Scene::ObjectCount() {
    return TheState().objects.size();
}

Object* Scene::Find(std::string_view name) {
    return FindActive(Roots(), name);
}

void Scene::Update() {
    State& state = TheState();
    StartNewComponents();
    RunEach(state.updating, &Component::Update, &Component::wantsUpdate);
    RunningTask::ResumeAll(Wait::Phase::Tasks);
    // What was made during this frame is set up and placed before it is first drawn.
    StartNewComponents();
    for (Components& stage : state.lateUpdating) RunEach(stage, &Component::LateUpdate, &Component::wantsLateUpdate);
    DestroyDoomed();
}

void Scene::EndFrame() {
    // Objects that these tasks destroy stay, marked as doomed, until the end of the next Update().
    RunningTask::ResumeAll(Wait::Phase::EndOfFrame);
}

void Scene::Step(double seconds) {
    Clock::Advance(seconds);
    Update();
    EndFrame();
}

void Scene::Clear() {
    // Callbacks during destruction may create new roots, so this goes round until none are left.
    while (!Roots().empty()) {
        for (Object* root : Roots()) root->Destroy();
        DestroyDoomed();
    }
}

std::vector<Object*>& Scene::RootList() {
    return TheState().roots;
}

Object& Scene::Adopt(std::unique_ptr<Object> object) {
    auto& objects = TheState().objects;
    object->sceneSlot = objects.size();
    return *objects.emplace_back(std::move(object));
}

void Scene::QueueStart(Component& component) {
    TheState().starting.emplace_back(component);
}

void Scene::Doom(Object& object) {
    TheState().doomedObjects.emplace_back(object);
}

void Scene::Doom(Component& component) {
    TheState().doomedComponents.emplace_back(component);
}

bool Scene::IsQueued(const Object& object) {
    return object.doomed &&
           std::ranges::any_of(TheState().doomedObjects, [&](const auto& each) { return each.Get() == &object; });
}

// IsQueued() reads the old flag, so it has to be asked before the flag is overwritten. When A is
// rescued from a doomed parent, A and its children are cleared, but a child that was destroyed
// itself stays doomed, with everything below it.
void Scene::Redoom(Object& object, bool doomed) {
    object.doomed = doomed || IsQueued(object);
    for (Object* child : object.children) Redoom(*child, object.doomed);
}

void Scene::StartNewComponents() {
    State& state = TheState();
    for (std::size_t i = 0; i < state.starting.size(); ++i) {
        Component* each = state.starting[i].Get();
        // Anything skipped here leaves the list with the rest at the end, so a component that is
        // inactive now starts only if it is queued again. `hasStarted` makes a second entry for
        // the same component harmless.
        if (!each || each->hasStarted || !each->ActiveAndEnabled() || each->Doomed()) continue;
        each->hasStarted = true;
        state.updating.emplace_back(each);
        state.lateUpdating[static_cast<int>(each->Stage())].emplace_back(each);
        Log::Guarded(each->Owner().Name(), [&] { each->Start(); });
    }
    state.starting.clear();
}

void Scene::DestroyDoomed() {
    State& state = TheState();
    // Callbacks and destructors may doom more, so the lists can grow while they are worked through.
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        // Everything doomed is retired before anything is freed, so those callbacks can still
        // reach the other doomed objects.
        for (std::size_t i = 0; i < state.doomedObjects.size(); ++i) {
            if (Object* object = state.doomedObjects[i].Get()) Retire(*object);
        }
        // Taking the list away lets new entries gather in an empty one for the next round. An
        // object already freed along with its ancestor reads as empty here.
        for (const Ref<Object>& object : std::exchange(state.doomedObjects, {})) {
            if (!object) continue;
            Object* parent = object->parent;
            std::erase(object->Siblings(), object.Get());
            Free(*object);
            if (parent && !parent->doomed) parent->Notify(ObjectChange::Children);
        }
        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
            if (component) Free(*component);
        }
    }
}

void Scene::Retire(Object& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->Retire();
    // A callback may move a child out of harm's way.
    for (Object* child : std::vector{object.children}) {
        if (child->parent == &object) Retire(*child);
    }
}

void Scene::Free(Object& object) {
    // Refs must read as empty before any component is destroyed, so that no destructor reaches a
    // half-freed object through one.
    object.Expire();
    for (const auto& component : object.components) component->Retire();
    while (!object.children.empty()) {
        Object* child = object.children.back();
        object.children.pop_back();
        Free(*child);
    }
    while (!object.components.empty()) Free(*object.components.back());

    auto& objects = TheState().objects;
    // The last object moves into the freed slot, which avoids shifting the rest: with five
    // objects, freeing slot 1 puts the object from slot 4 there and gives it `sceneSlot` 1. The
    // object itself is destroyed by pop_back(), so nothing may use it afterwards.
    objects.back()->sceneSlot = object.sceneSlot;
    std::swap(objects[object.sceneSlot], objects.back());
    objects.pop_back();
}

void Scene::Free(Component& component) {
    component.Retire();
    // From here on the update lists see an empty Ref, and RunEach() drops it on its next pass.
    component.Expire();
    auto& components = component.Owner().components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Out of the list before its destructor runs, which may look at the list.
    const std::unique_ptr<Component> last = std::move(*place);
    components.erase(place);
}

}  // namespace ludo
