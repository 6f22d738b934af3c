#pragma once

#include <string_view>

#include "engine/render/renderer.h"

namespace ludo {

/// Draws a model's inside-out shell as a dark line round it, which sets a small piece off from the board. The line is
/// coarse, so it hides while the camera is near.
class Contour final : public Component {
public:
    /// The shell's name in a model.
    static constexpr std::string_view NodeName = "Contour";

    explicit Contour(Renderer& renderer);

private:
    void LateUpdate() override;

    Ref<Renderer> shell;
};

}  // namespace ludo
