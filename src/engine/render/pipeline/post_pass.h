#pragma once

#include <array>
#include <optional>

#include "engine/render/environment.h"
#include "engine/render/pipeline/program.h"
#include "engine/render/pipeline/scene_buffer.h"

namespace ludo {

/// Turns a scene's linear light into the picture on the screen. Only the last step runs at full size.
class PostPass {
public:
    PostPass();

    /// Spreads the bright parts of the buffer's picture over its bloom levels.
    void SpreadBloom(const SceneBuffer& buffer, const Bloom& bloom) const;
    /// Draws the picture, with the bloom that was spread if there is one, on `area` of the framebuffer that is bound.
    void Finish(const SceneBuffer& buffer, const Bloom* bloom, bool rollOff, Rect area);

private:
    Program shrink;
    Program grow;
    /// Without and with the edge filter; each is compiled when first needed.
    std::array<std::optional<Program>, 2> finishers;
};

}  // namespace ludo
