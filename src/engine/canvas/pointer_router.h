#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/pointer_handler.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"

namespace ludo {

/// The nearest object at or above `from` with an enabled component that is a `Handler`, as that component.
template <class Handler>
Component* FindHandler(const Object* from) {
    for (; from; from = from->Parent()) {
        for (Component* each : from->Components()) {
            if (dynamic_cast<Handler*>(each) && each->ActiveAndEnabled() && !each->Doomed()) return each;
        }
    }
    return nullptr;
}

/// Turns what one pointer does, frame by frame, into calls of the handlers under it.
class PointerRouter {
public:
    explicit PointerRouter(int pointerId) { event.id = pointerId; }

    int Id() const { return event.id; }
    void Route(const Pointer& pointer);
    /// The pointer is gone without having been released.
    void Abandon();

    /// In the frame of a press or a release: whether that was on the interface.
    std::optional<bool> ActedOnUi() const { return actedOnUi; }

private:
    /// The handlers that one object had when it was entered or pressed: exactly these hear the end of that.
    struct Audience {
        Audience() = default;
        explicit Audience(Object* target);

        Ref<Object> object;
        std::vector<Ref<Component>> handlers;
    };

    void Tell(const Audience& audience, void (PointerHandler::*callback)(const UiPointer&)) const;
    template <class Call>
    void TellDragged(Call call) const;

    void Press(Object* hit);
    void Drag();
    Object* TargetUnder(Object* hit) const;
    void Hover(Object* target);
    void CancelPress();
    void Release(bool cancelled);

    UiPointer event;
    Audience hovered;
    Audience pressed;
    Ref<Component> dragged;
    bool dragging = false;
    bool moved = false;
    std::optional<bool> actedOnUi;
};

}  // namespace ludo
