#pragma once

#include "engine/canvas/widget.h"

namespace ludo {

/// Fades or switches off its object and all below it: `sheet.GetOrAdd<Group>().SetOpacity(e).SetTakesTaps(e > 0.85f)`.
class Group final : public Widget {
public:
    /// No group at or above `object` switches its input off.
    static bool AllowsInput(const Object& object);

    float Opacity() const { return opacity; }
    Group& SetOpacity(float value);
    /// When false, taps go through to what lies behind.
    bool TakesTaps() const { return takesTaps; }
    Group& SetTakesTaps(bool value);
    /// When false, buttons and fields take no input.
    Group& SetInteractable(bool value);

private:
    float opacity = 1;
    bool takesTaps = true;
    bool interactable = true;
};

}  // namespace ludo
