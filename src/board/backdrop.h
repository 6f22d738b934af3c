#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace ludo {

/// A picture far behind the board that always fills the view.
class Backdrop {
public:
    enum class Fit {
        Cover,    ///< Keeps its shape; what sticks out is cut.
        Stretch,  ///< Takes the shape of the view.
    };

    /// Lets go of the picture that was on show.
    void Show(Object& host, TexturePtr picture, Fit howToFit);
    void Place(const Camera& camera) const;

private:
    Ref<MeshRenderer> night;
    Fit fit = Fit::Cover;
};

}  // namespace ludo
