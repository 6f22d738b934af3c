/*
 * Builds shared materials by filling in the fields that differ from the defaults; the queue and
 * depth writing then follow from the blend.
 */
#include "engine/render/material.h"

namespace ludo {

MaterialPtr Material::Lit(Color color, float smoothness, float metallic) {
    return std::make_shared<Material>(Material{.color = color, .metallic = metallic, .smoothness = smoothness});
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture) {
    return std::make_shared<Material>(
        Material{.shader = Shader::Unlit(), .color = color, .texture = std::move(texture)});
}

// With the default alpha blend it lands in queue 3000 and writes no depth.
MaterialPtr Material::Transparent(TexturePtr texture, Color color, Blend blend) {
    MaterialPtr material = Unlit(color, std::move(texture));
    material->blend = blend;
    material->doubleSided = true;
    return material;
}

MaterialPtr Material::FromShader(std::string_view shaderName) {
    return FromShader(Shader::Load(shaderName));
}

// Blend and sidedness are copied once, so later changes to them on the material leave the shader
// alone.
MaterialPtr Material::FromShader(ShaderPtr shader) {
    if (!shader) return nullptr;
    return std::make_shared<Material>(
        Material{.name = shader->name, .shader = shader, .blend = shader->blend, .doubleSided = shader->doubleSided});
}

}  // namespace ludo
