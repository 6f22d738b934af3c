#pragma once

#include "engine/core/object.h"

namespace ludo {

/// The classic board's roll button, on loan to the India board. It does nothing in a scene that has none.
class IndiaRollButton {
public:
    IndiaRollButton();

    /// Leaves it on show or hidden, as it was found.
    void Restore();

    bool Is(const Object& hit) const { return button && hit.IsUnder(*button); }
    /// Every frame, once the camera has moved. It swells and breathes while the viewer may throw.
    void PlaceRollButton(bool ready);

private:
    Ref<Object> button;
    bool wasActive = false;
};

}  // namespace ludo
