#pragma once

#include <array>
#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace ludo {

/// Shows lighter copies of a renderer's mesh while it is small on the main camera's screen, where they look alike:
/// a board full of pieces then costs a fraction of the triangles.
class FarModel final : public Component {
public:
    /// The lighter copies' names in a model, from the one shown while the piece is small to the one for smaller still.
    static constexpr std::array<std::string_view, 2> NodeNames{"Far", "Distant"};

    using Lighter = std::array<MeshPtr, NodeNames.size()>;

    /// The lighter copies in `model`, by name; none from the first that it lacks on.
    static Lighter CopiesIn(const Model& model);

    FarModel(MeshRenderer& renderer, const Lighter& lighter);

private:
    void LateUpdate() override;

    Ref<MeshRenderer> shown;
    /// The full mesh first.
    std::array<MeshPtr, NodeNames.size() + 1> meshes;
    std::size_t level = 0;
};

}  // namespace ludo
