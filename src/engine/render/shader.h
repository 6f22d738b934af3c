#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace ludo {

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

/// How a surface's colour joins what is behind it.
enum class Blend {
    Opaque,
    Alpha,     ///< (source alpha, one minus source alpha)
    Additive,  ///< (source alpha, one)
    Sum,       ///< (one, one): additive whatever the alpha
};

/// Values for the uniforms that a named shader declares. A name that the shader lacks is ignored.
class ShaderValues {
public:
    struct Entry {
        std::string name;
        Vec4 number;
        TexturePtr texture;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    void Set(std::string_view name, float value) { Set(name, Vec4{value, 0, 0, 0}); }
    /// For a vec2, vec3 or vec4.
    void Set(std::string_view name, Vec4 value) { At(name).number = value; }
    /// The shader gets it in linear light.
    void Set(std::string_view name, Color value);
    void Set(std::string_view name, TexturePtr value) { At(name).texture = std::move(value); }

    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

    friend bool operator==(const ShaderValues&, const ShaderValues&) = default;

private:
    Entry& At(std::string_view name);

    std::vector<Entry> entries;
};

/// How a material's surface looks. A named shader is a small file, assets/<name>.glsl, in GLSL ES 3.00:
///
///     #pragma lit                  // lights and shadows fall on it; without this line it is unlit
///     #pragma blend additive       // what its materials start with: alpha, additive or sum; opaque without
///     #pragma double_sided         // likewise
///     uniform float _Glow = 0.5;   // set through Material::values; the default is optional
///
///     void Paint(inout Surface s) { s.emission += s.color * _Glow * (0.5 + 0.5 * sin(Time)); }
///
/// The surface arrives filled in from the material and the renderer's overrides, in linear light:
///
///     vec3 color; float alpha;     // material colour x vertex colour x material texture
///     vec3 emission; float metallic, smoothness;
///     vec3 normal;                 // in the world, of length 1; may be changed
///     vec3 position, view;         // in the world; `view` points at the camera and has length 1
///     vec3 localPosition, localNormal; vec2 uv;
///
/// Also there: `float Time` (game seconds), `sampler2D MainTexture`, `vec2 MainTexel` (the size of one texel),
/// `vec4 Picture(sampler2D, vec2 uv)` (linear colour, straight alpha) and `vec3 ToLinear(vec3 srgb)`.
/// Uniforms are float, vec2, vec3, vec4 or sampler2D. A software rasteriser runs both sides of every `if`, and each
/// texture read costs about as much as thirty lines of arithmetic.
class Shader {
public:
    /// Metallic and smoothness shading under the scene's lights.
    static const ShaderPtr& Lit();
    static const ShaderPtr& Unlit();
    /// The shader resource of that name, shared; none when it is missing. One that turns out not to compile logs an
    /// error and draws as the plain lit or unlit shader.
    static ShaderPtr Load(std::string_view name);
    static ShaderPtr Parse(std::string name, std::string_view text);

    std::string name;
    bool lit = false;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    /// Every uniform that it declares, with its default.
    ShaderValues uniforms;
    /// The text without its pragmas and defaults; empty for the plain shaders.
    std::string code;
};

}  // namespace ludo
