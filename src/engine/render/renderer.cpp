/*
 * Looks after a renderer's material slots: reading a slot leaves the lists as they are, while
 * asking for an own material or for overrides to write grows them to fit.
 */
#include "engine/render/renderer.h"

namespace ludo {

MaterialPtr Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
}

Material& Renderer::OwnMaterial(int slot) {
    // New slots take the last material, which served them before: with one material A, asking for
    // slot 2 gives A, A and then a copy of A.
    if (slot >= std::ssize(materials)) materials.resize(slot + 1, materials.empty() ? nullptr : materials.back());
    if (slot >= std::ssize(ownMaterials)) ownMaterials.resize(slot + 1);

    MaterialPtr& material = materials[slot];
    // The weak pointer tells whether the slot still holds the copy made here. If another material
    // has been put in since, that one is cloned afresh, so a shared material is never handed out
    // for change.
    if (!material || material != ownMaterials[slot].lock()) {
        material = material ? material->Clone() : Material::Lit();
        ownMaterials[slot] = material;
    }
    return *material;
}

Overrides& Renderer::SlotOverrides(int slot) {
    if (slot >= std::ssize(slotOverrides)) slotOverrides.resize(slot + 1);
    // The reference holds only until a call for a higher slot grows the vector.
    return slotOverrides[slot];
}

const Overrides* Renderer::FindSlotOverrides(int slot) const {
    return slot >= 0 && slot < std::ssize(slotOverrides) ? &slotOverrides[slot] : nullptr;
}

}  // namespace ludo
