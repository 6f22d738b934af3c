/*
 * Stores a group's settings and searches the parents for one that forbids input. Placed drawables
 * carry opacity and tap-taking, so changing either makes the draw order stale; interactable is
 * looked up afresh.
 */
#include "engine/canvas/group.h"

#include "engine/canvas/draw_order.h"

namespace ludo {

bool Group::AllowsInput(const Object& object) {
    for (const Object* each = &object; each; each = each->Parent()) {
        if (const auto* group = each->Get<Group>(); group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

Group& Group::SetOpacity(float value) {
    // Compared after clamping, so 1.5 on an opacity of 1 changes nothing.
    if (std::exchange(opacity, Clamp01(value)) != Clamp01(value)) DrawOrder::Invalidate();
    return *this;
}

Group& Group::SetTakesTaps(bool value) {
    if (std::exchange(takesTaps, value) != value) DrawOrder::Invalidate();
    return *this;
}

Group& Group::SetInteractable(bool value) {
    interactable = value;
    return *this;
}

}  // namespace ludo
