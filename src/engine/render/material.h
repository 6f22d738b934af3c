#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/shader.h"

namespace ludo {

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// Lower queues are drawn first. From Transparent on, things are drawn after the sky and from far to near.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// Change a material at any time: every renderer that shares it follows. Materials that differ only in colour,
/// emission, metallic, smoothness and reflections are still drawn together, so there is no need to be sparing with
/// them.
struct Material {
    static MaterialPtr Lit(Color color = Color::White, float smoothness = 0.5f, float metallic = 0);
    static MaterialPtr Unlit(Color color = Color::White, TexturePtr texture = nullptr);
    /// Unlit, blended and seen from both sides: for sprites, glows, particles and lines.
    static MaterialPtr Transparent(TexturePtr texture = nullptr, Color color = Color::White,
                                   Blend blend = Blend::Alpha);
    /// Of the named shader; none when that is missing.
    static MaterialPtr FromShader(std::string_view shaderName);
    static MaterialPtr FromShader(ShaderPtr shader);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    int Queue() const {
        return queue.value_or(blend == Blend::Opaque ? RenderQueue::Opaque : RenderQueue::Transparent);
    }
    bool WritesDepth() const { return depthWrite.value_or(blend == Blend::Opaque); }

    std::string name;
    ShaderPtr shader = Shader::Lit();

    Color color = Color::White;
    /// Light that it gives off; twice the colour is twice the light, and more than about 1 blooms.
    Color emission = Color::Black;
    float metallic = 0;
    float smoothness = 0.5f;
    /// How much of the reflection probe it mirrors; with 0 it reflects only the ambient light, which is faster.
    float reflections = 0;

    TexturePtr texture;
    Vec2 tiling{1};

    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    /// When absent these follow from `blend`.
    std::optional<int> queue;
    std::optional<bool> depthWrite;
    /// Without it a transparent material shows through whatever is in front of it.
    bool depthTest = true;

    ShaderValues values;
};

}  // namespace ludo
