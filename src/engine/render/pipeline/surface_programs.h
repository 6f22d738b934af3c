#pragma once

#include <map>
#include <span>

#include "engine/render/pipeline/program.h"
#include "engine/render/shader.h"

namespace ludo {

/// The texture units of the surface shaders.
enum TextureUnit { MainTextureUnit, ShadowMapUnit, ProbeUnit, FirstNamedUnit };

/// The programs that draw materials, each compiled when it is first needed.
class SurfacePrograms {
public:
    struct Variant {
        ShaderPtr shader;
        bool textured = false;
        bool reflective = false;
        /// Over a picture instead of a mesh.
        bool filter = false;

        friend auto operator<=>(const Variant&, const Variant&) = default;
    };

    /// Puts the variant's program in use, with `texture` and the shader's own uniforms set. Of `values`, which may hold
    /// nulls, the first that has a name holds.
    const Program& Use(const Variant& variant, const Texture* texture, std::span<const ShaderValues* const> values);

private:
    const Program& Find(const Variant& variant);

    std::map<Variant, Program> programs;
    TexturePtr white = Texture::Create({1, 1, Color32::From(Color::White)});
};

}  // namespace ludo
