/*
 * Shows a sprite on a quad that Geometry refills on each call from the public sprite and color, so
 * a change to either needs no notice.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/primitives.h"

namespace ludo {

SpriteRenderer::SpriteRenderer(SpritePtr shown) : sprite(std::move(shown)) {
    SetMaterial(Material::Transparent());
    NoShadows();
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = sprite ? sprite->WorldRect() : Rect{};
    return Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(Owner().LocalToWorld());
}

const Mesh* SpriteRenderer::Geometry(const Viewpoint&) {
    if (!sprite) return nullptr;
    OwnMaterial().texture = sprite->texture;

    const Rect rect = sprite->WorldRect(), uv = sprite->Uv();
    quad->Change([&](MeshData& data) {
        data = Primitives::Quad()->Data();
        for (std::size_t i = 0; i < data.positions.size(); ++i) {
            // The quad's own uvs are the weights between two opposite corners, so the position
            // must be worked out before the uv is overwritten with the sprite's part of the
            // texture.
            data.positions[i] = {rect.Min() + rect.Size() * data.uvs[i], 0};
            data.uvs[i] = uv.Min() + uv.Size() * data.uvs[i];
        }
        data.colors.assign(data.positions.size(), color);
    });
    return quad.get();
}

}  // namespace ludo
