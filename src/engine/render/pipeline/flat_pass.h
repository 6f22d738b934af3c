#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/pipeline/program.h"

namespace ludo {

/// Draws DrawLists on the framebuffer that is bound.
class FlatPass {
public:
    FlatPass();

    /// Over a finished picture of `size` pixels, in sRGB.
    void DrawOverlay(const DrawList& list, Vec2 size);
    /// Into the scene, in linear light and behind what is nearer.
    void DrawInWorld(const DrawList& list, const Mat4& toClip);

private:
    struct Variant {
        bool textured = false;
        bool masked = false;
        bool linear = false;

        friend auto operator<=>(const Variant&, const Variant&) = default;
    };

    void Draw(const DrawList& list, const Mat4& toClip, bool inWorld);
    const Program& Find(Variant variant);

    std::map<Variant, Program> programs;
    GpuName vertexArray{GpuKind::VertexArray};
    GpuName vertexBuffer{GpuKind::Buffer};
};

}  // namespace ludo
