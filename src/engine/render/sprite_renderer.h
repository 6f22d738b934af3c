#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace ludo {

/// A sprite in its object's xy plane: unlit, blended and seen from both sides.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(SpritePtr shown = nullptr);

    Bounds WorldBounds() const override;

    SpritePtr sprite;
    Color color = Color::White;

private:
    const Mesh* Geometry(const Viewpoint&) override;

    MeshPtr quad = Mesh::Create("sprite");
};

}  // namespace ludo
