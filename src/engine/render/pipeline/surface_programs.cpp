/*
 * Compiles, keeps and binds the programs of surface shaders. Use asks Find for the program, which
 * compiles a variant on its first request and turns to a plain shader when a named one fails. Use
 * then puts it in use before it sets the time, the fixed samplers, the main texture and the
 * uniforms that the shader declares. Values from the caller's layers take the place of declared
 * defaults, and a white texture fills in wherever none is given.
 */
#include "engine/render/pipeline/surface_programs.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/render/pipeline/glsl.h"
#include "engine/render/pipeline/lighting.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/pipeline/surface_glsl.h"

namespace ludo {
namespace {

// Joins the text of both stages. The defines lead each of them, since the GLSL after them tests
// LIT, TEXTURED and REFLECTIVE, and since MAX_POINT_LIGHTS must size the scene block alike in both
// stages.
Program Compile(const SurfacePrograms::Variant& variant) {
    const Shader& shader = *variant.shader;
    std::string defines =
        fmt::format("#define MAX_POINT_LIGHTS {}\n#define LAMP_SOFTENING {}\n#define SHADOW_TAPS {}\n",
                    SceneBlock::MaxPointLights, LampSoftening, ShadowMap::FilterTaps());
    if (shader.lit) defines += "#define LIT\n";
    if (variant.textured) defines += "#define TEXTURED\n";
    if (variant.reflective) defines += "#define REFLECTIVE\n";

    // Both fragment stages call Paint, so a shader without code still needs an empty one.
    const std::string_view paint =
        shader.code.empty() ? "void Paint(inout Surface s) {}" : std::string_view{shader.code};
    // The #line directive restarts the count right before the shader's own text, so messages about
    // it carry the line numbers of its file.
    const std::string painting = fmt::format("{}{}{}\n#line 1\n{}\n", defines, Glsl::Colors, Glsl::PaintPrelude, paint);
    // A filter has neither mesh inputs nor a scene block, so it takes another vertex stage and
    // ignores the lighting text.
    if (variant.filter) return {shader.name, Glsl::FullScreen, fmt::format("{}{}", painting, Glsl::FilterFragment)};
    return {shader.name, fmt::format("{}{}{}{}", defines, Glsl::SceneBlock, Glsl::MeshInputs, Glsl::SurfaceVertex),
            fmt::format("{}{}{}", painting, Glsl::SceneBlock, Glsl::SurfaceFragment)};
}

/// The value of that name in the first layer that has one, or null.
const ShaderValues::Entry* Override(std::string_view name, std::span<const ShaderValues* const> values) {
    // Earlier layers win, so callers pass the most specific first.
    for (const ShaderValues* layer : values) {
        if (const auto* entry = layer ? layer->Find(name) : nullptr) return entry;
    }
    return nullptr;
}

}  // namespace

// References into a std::map stay valid as it grows, so a returned program survives later
// compilations. A program that failed is kept too and not compiled again on each draw.
const Program& SurfacePrograms::Find(const Variant& variant) {
    auto found = programs.find(variant);
    if (found == programs.end()) found = programs.emplace(variant, Compile(variant)).first;
    // Plain shaders have no code and are returned even when invalid, which ends the recursion
    // below after one step.
    if (found->second.Valid() || variant.shader->code.empty()) return found->second;

    Variant plain = variant;
    plain.shader = variant.shader->lit ? Shader::Lit() : Shader::Unlit();
    return Find(plain);
}

const Program& SurfacePrograms::Use(const Variant& variant, const Texture* texture,
                                    std::span<const ShaderValues* const> values) {
    const Program& program = Find(variant);
    program.Use();
    program.Set("Time", static_cast<float>(Clock::Now()));
    program.SetSampler("uShadowMap", ShadowMapUnit);
    program.SetSampler("uProbe", ProbeUnit);

    // White leaves the colour it is multiplied with unchanged.
    const Texture& main = texture ? *texture : *white;
    main.Bind(MainTextureUnit);
    program.Set("MainTexel", 1.f / main.Size());

    // The named units follow the three fixed ones, 0 to 2, so a shader's first two sampler
    // uniforms get units 3 and 4.
    int unit = FirstNamedUnit;
    // The declarations drive the loop: a given value whose name the shader does not declare is
    // never looked at.
    for (const ShaderValues::Entry& declared : variant.shader->uniforms.Entries()) {
        const ShaderValues::Entry* given = Override(declared.name, values);
        const ShaderValues::Entry& value = given ? *given : declared;
        // An entry holds both a number and a texture and does not tell which one counts, so the
        // program is asked.
        if (program.HasSampler(declared.name)) {
            (value.texture ? value.texture : white)->Bind(unit);
            program.SetSampler(declared.name, unit++);
        } else {
            program.Set(declared.name, value.number);
        }
    }
    return program;
}

}  // namespace ludo
