#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace ludo {

/// What one renderer shows differently from its materials, which stay untouched. `overrides = {}` clears it.
struct Overrides {
    std::optional<Color> color;
    std::optional<Color> emission;
    ShaderValues values;
};

/// Where a renderer is seen from, for those that turn to the camera.
struct Viewpoint {
    Vec3 position;
    Vec3 right = Axis::Right, up = Axis::Up, forward = Axis::Forward;
    bool orthographic = false;
};

/// Something that cameras draw while it is active and enabled.
class Renderer : public Component, public Instances<Renderer> {
public:
    /// The shared material of a slot, if it has one.
    MaterialPtr SharedMaterial(int slot = 0) const;
    /// Makes this the only material.
    void SetMaterial(MaterialPtr material) { materials = {std::move(material)}; }
    /// This renderer's own copy of a slot's material, made on first use: changing it changes nobody else.
    Material& OwnMaterial(int slot = 0);

    /// Overrides for one slot only; they hold over `overrides`.
    Overrides& SlotOverrides(int slot);
    const Overrides* FindSlotOverrides(int slot) const;

    /// It neither casts nor receives shadows from now on.
    void NoShadows() { castShadows = receiveShadows = false; }

    /// The box round it in the world, also while it is disabled.
    virtual Bounds WorldBounds() const = 0;

    /// The shared materials, one a slot. The last also serves the slots that have none.
    std::vector<MaterialPtr> materials;
    Overrides overrides;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Among transparent things a higher order is drawn later, whatever its queue and depth.
    int sortingOrder = 0;

private:
    friend class SceneDraws;

    /// What to draw now, if anything.
    virtual const Mesh* Geometry(const Viewpoint& viewpoint) = 0;
    /// The geometry is in the world's space rather than its object's.
    virtual bool InWorldSpace() const { return false; }

    std::vector<std::weak_ptr<Material>> ownMaterials;
    std::vector<Overrides> slotOverrides;
};

}  // namespace ludo
