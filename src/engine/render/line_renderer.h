#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ludo {

/// A ribbon through points of the world that faces the camera. Width and colour run from start to end by length;
/// u runs along it and v across it.
class LineRenderer final : public Renderer {
public:
    /// Without a material it is unlit and alpha-blended.
    explicit LineRenderer(MaterialPtr material = nullptr);

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }
    Bounds WorldBounds() const override;

    std::vector<Vec3> points;
    /// Joins the last point to the first.
    bool loop = false;
    float startWidth = 1, endWidth = 1;
    Color startColor = Color::White, endColor = Color::White;

private:
    const Mesh* Geometry(const Viewpoint& viewpoint) override;
    bool InWorldSpace() const override { return true; }

    MeshPtr ribbon = Mesh::Create("line");
};

}  // namespace ludo
