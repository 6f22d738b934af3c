#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace ludo {

/// Flat drawing in its object's xy plane, sorted among the transparent things: a canvas in the world.
class DrawListRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override {
        const Rect extent = list.Extent();
        return Bounds{{extent.Min(), 0}, {extent.Max(), 0}}.Transformed(Owner().LocalToWorld());
    }

    DrawList list;

private:
    const Mesh* Geometry(const Viewpoint&) override { return nullptr; }
};

}  // namespace ludo
