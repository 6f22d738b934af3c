/*
 * Keeps the object tree consistent while it changes: its links, active and doomed flags, sibling
 * order and world matrices. Active state, doom and staleness are pushed down to the children,
 * while world matrices are worked out on demand through the parents. Components hear of changes
 * through Notify(), and since their callbacks may add components or children, the loops that run
 * callbacks count by index. Destroying only marks and queues; Scene frees the objects later.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace ludo {

Object& Object::Create(std::string name, Object* parent) {
    Object& object = Scene::Adopt(std::unique_ptr<Object>{new Object{std::move(name)}});
    object.parent = parent;
    object.Siblings().push_back(&object);
    if (parent) {
        object.activeInHierarchy = parent->activeInHierarchy;
        // This queues the object in its own right, so it stays doomed even if it is moved out from
        // under this parent.
        if (parent->doomed) object.Destroy();
        parent->Notify(ObjectChange::Children);
    }
    return object;
}

void Object::Destroy() {
    // Queued even when an ancestor is doomed already: it may yet be moved out from under that one.
    Scene::Doom(*this);
    if (doomed) return;
    MarkDoomed();
    if (parent) parent->Notify(ObjectChange::Children);
}

void Object::DestroyChildren() {
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Destroy();
}

void Object::MarkDoomed() {
    doomed = true;
    for (Object* child : children) child->MarkDoomed();
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActive();
}

// A child's state depends on its parent's, so the walk stops at an object whose result did not
// change. A child that is itself switched off stays inactive when its parent is switched on, and
// nothing below it is visited.
void Object::RefreshActive() {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!active) components[i]->StopAllTasks();
        components[i]->RefreshLive();
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive();
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsUnder(*this)) throw std::logic_error(name + " cannot hang under itself");

    // This has to run while `parent` is still the old one, because the world pose is read through
    // it. A world scale of 2 under a new parent of scale 4 becomes a local scale of 0.5. If the
    // new parent has a zero scale on some axis there is nothing to divide by, and the local pose
    // is kept instead.
    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = newParent ? newParent->WorldScale() : Vec3{1};
        if (parentScale.x * parentScale.y * parentScale.z != 0) {
            const Vec3 position = Position();
            const Quat rotation = Rotation();
            localScale = WorldScale() / parentScale;
            localPosition = newParent ? newParent->PointToLocal(position) : position;
            localRotation = newParent ? glm::inverse(newParent->Rotation()) * rotation : rotation;
        }
    }

    // Siblings() picks the list by `parent`, so the object must leave the old list before the
    // exchange and join the new one after it.
    std::erase(Siblings(), this);
    Object* oldParent = std::exchange(parent, newParent);
    Siblings().push_back(this);
    MarkWorldStale();

    // Rescued from a doomed parent it lives on, unless it was destroyed itself.
    const bool nowDoomed = (parent && parent->doomed) || Scene::IsQueued(*this);
    if (nowDoomed != doomed) Scene::Redoom(*this, nowDoomed);

    NotifyAncestry();
    if (oldParent) oldParent->Notify(ObjectChange::Children);
    if (newParent) newParent->Notify(ObjectChange::Children);
    RefreshActive();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : Scene::RootList();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

// The index counts with the object already taken out: moving A to 2 in A, B, C, D gives B, C, A,
// D.
void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (parent) parent->Notify(ObjectChange::Children);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Children of the same name are tried in turn: for "a/b", if the first "a" holds no "b", the next
// "a" is searched too.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->doomed || child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindDeep(std::string_view wanted) const {
    for (Object* child : children) {
        if (child->doomed) continue;
        if (child->name == wanted) return child;
        if (Object* found = child->FindDeep(wanted)) return found;
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    // The reference is to the component itself, not to its place in the vector, so it holds even
    // if Wake() adds more components. A component whose Wake() throws stays attached.
    Component& added = *components.emplace_back(std::move(component));
    added.ownerObject = this;
    Log::Guarded(name, [&] { added.Wake(); });
    added.RefreshLive();
    return added;
}

void Object::Notify(ObjectChange change) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!components[i]->isRetired) Log::Guarded(name, [&] { components[i]->OnObjectChanged(change); });
    }
}

void Object::NotifyAncestry() {
    Notify(ObjectChange::Ancestry);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->NotifyAncestry();
}

Object& Object::SetLocalPosition(Vec3 position) {
    return std::exchange(localPosition, position) == position ? *this : PoseChanged();
}

Object& Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return *this;
    localRotation = glm::normalize(rotation);
    return PoseChanged();
}

Object& Object::SetLocalScale(Vec3 scale) {
    return std::exchange(localScale, scale) == scale ? *this : PoseChanged();
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::WorldScale() const {
    if (!parent) return localScale;
    // Undoing the world rotation leaves the scale on the diagonal, with its signs. Any shear from
    // an unevenly scaled parent lands off the diagonal and is dropped.
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3{LocalToWorld()};
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

Object& Object::SetPosition(Vec3 position) {
    if (!parent) return SetLocalPosition(position);
    // Under a parent scaled to nothing every local position is the same place.
    if (glm::determinant(glm::mat3{parent->LocalToWorld()}) == 0) return *this;
    return SetLocalPosition(parent->PointToLocal(position));
}

Object& Object::SetRotation(Quat rotation) {
    return SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Object& Object::PoseChanged() {
    MarkWorldStale();
    Notify(ObjectChange::LocalPose);
    return *this;
}

void Object::MarkWorldStale() {
    // Everything under a stale object is stale already.
    if (std::exchange(worldStale, true)) return;
    for (Object* child : children) child->MarkWorldStale();
}

// Asking the parent for its matrix refreshes the ancestors first, so no fresh object sits below a
// stale one, and MarkWorldStale() relies on that to stop early. A child at local x 2 under an
// unturned, unscaled parent at x 10 ends up at x 12.
void Object::RefreshWorld() const {
    world = Compose(localPosition, localRotation, localScale);
    if (parent) world = parent->LocalToWorld() * world;
    worldStale = false;
}

}  // namespace ludo
