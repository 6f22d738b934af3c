#pragma once

#include <array>

#include "engine/render/camera.h"

namespace ludo {

/// Four animal pilots that circle between the board and the backdrop.
class SkyPilots {
public:
    /// Makes them under `host` the first time.
    void Show(Object& host);
    void Hide();
    void Place(const Camera& camera) const;

private:
    void SetShown(bool on);

    std::array<Ref<Object>, 4> pilots;
    bool shown = false;
};

}  // namespace ludo
