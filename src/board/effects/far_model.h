#pragma once

#include <string_view>

#include "engine/render/mesh_renderer.h"

namespace ludo {

/// Shows a lighter copy of a renderer's mesh while it is small on the main camera's screen, where the two look alike:
/// a board full of pieces then costs a fraction of the triangles.
class FarModel final : public Component {
public:
    /// The lighter copy's name in a model.
    static constexpr std::string_view NodeName = "Far";

    FarModel(MeshRenderer& renderer, MeshPtr lighter);

private:
    void LateUpdate() override;

    Ref<MeshRenderer> shown;
    MeshPtr near;
    MeshPtr far;
};

}  // namespace ludo
