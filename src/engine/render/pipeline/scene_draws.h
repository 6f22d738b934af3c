#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_list_renderer.h"
#include "engine/render/pipeline/lighting.h"
#include "engine/render/pipeline/view.h"

namespace ludo {

/// What may differ between the things of one draw call, in linear light.
struct Instance {
    /// Of the matrix into the world.
    std::array<Vec4, 3> rows;
    Vec4 color;
    /// Its w is 1 when it receives shadows.
    Vec4 emission;
    /// Metallic, smoothness, reflections, and -1 when the matrix mirrors.
    Vec4 finish;
    Lighting::Choice lights{};

    void SetMatrix(const Mat4& matrix);
};

/// What the things of one draw call have in common.
struct DrawState {
    /// Stands for all materials that differ from it only in what an Instance carries; none in a shadow pass.
    const Material* material = nullptr;
    /// The slot's overrides, the renderer's and the material's; null where there are no values.
    std::array<const ShaderValues*, 3> values{};
    bool doubleSided = false;
    bool mirrored = false;

    bool Reflective() const { return material->shader->lit && material->reflections > 0; }
    bool Matches(const DrawState& other) const;
};

/// One slot of one renderer.
struct DrawItem {
    static constexpr int WholeMesh = -1;

    const Mesh* mesh = nullptr;
    int slot = WholeMesh;
    /// Instead of a mesh.
    const DrawListRenderer* flat = nullptr;
    Instance instance;

    int state = 0;
    int sortingOrder = 0;
    int queue = 0;
    float depth = 0;

    std::span<const int> Triangles() const {
        return slot == WholeMesh ? mesh->Data().triangles : mesh->Triangles(slot);
    }
};

/// One draw call.
struct DrawBatch {
    std::span<const DrawItem* const> items;
    const DrawState* state = nullptr;
    /// The items have different small meshes, to be copied into one; otherwise they are instances of one.
    bool merged = false;
};

/// Decides what a view draws, in what order and in how few calls. It touches no GL. What it hands out points into the
/// scene, and is good until the scene changes or it collects again.
class SceneDraws {
public:
    void Collect(const View& view, const Lighting& lighting);
    /// Lists whatever throws a shadow, seen or not, as Items.
    void CollectCasters(const View& view);
    /// Makes the Opaque batches from those of the Items whose indices are given.
    void BatchOnly(std::span<const std::size_t> chosen);

    /// Near to far, so that hidden pixels are not shaded.
    std::span<const DrawBatch> Opaque() const { return opaqueBatches; }
    /// Far to near.
    std::span<const DrawBatch> Transparent() const { return transparentBatches; }
    std::span<const DrawItem> Items() const { return items; }

private:
    void Begin();
    void AddSlots(const Renderer& renderer, const Mesh& mesh, const Bounds& box, const View& view,
                  const Lighting& lighting);
    int StateIndex(const DrawState& state);
    void BatchOpaque();
    void BatchTransparent();

    std::vector<DrawItem> items;
    std::vector<DrawState> states;
    std::vector<const DrawItem*> opaque, transparent;
    std::vector<DrawBatch> opaqueBatches, transparentBatches;
};

}  // namespace ludo
