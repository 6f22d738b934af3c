#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pipeline/device.h"

namespace ludo {

/// A linked pair of shaders. The sources come without their version line.
class Program {
public:
    /// One that does not compile logs why, under `name`, and is not Valid.
    Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

    bool Valid() const { return valid; }
    void Use() const { glUseProgram(*program); }

    /// The setters act on the program in use, and ignore a name that it lacks. This one serves float and all vectors.
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, float value) const { Set(name, Vec4{value}); }
    void Set(std::string_view name, Vec2 value) const { Set(name, Vec4{value, 0, 0}); }
    void Set(std::string_view name, Vec3 value) const { Set(name, Vec4{value, 0}); }
    void Set(std::string_view name, const Mat4& value) const;
    void SetSampler(std::string_view name, int unit) const;
    bool HasSampler(std::string_view name) const;

private:
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
    };

    bool Attach(std::string_view name, GLenum stage, std::string_view source) const;
    bool Link(std::string_view name) const;
    void ListUniforms();
    const Uniform* Find(std::string_view name) const;

    GpuName program{GpuKind::Program};
    std::vector<Uniform> uniforms;
    bool valid = false;
};

}  // namespace ludo
