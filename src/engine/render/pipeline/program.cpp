/*
 * Compiles and links a pair of shaders and sets their uniforms by name. The constructor attaches
 * both stages, links, and then lists the active uniforms with their locations and types. The
 * setters look names up in that list instead of asking OpenGL again, and use the recorded type to
 * choose the right call. After a failure the list stays empty, so setting a value does nothing.
 */
#include "engine/render/pipeline/program.h"

#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace ludo {
namespace {

/// A software rasteriser converts to and from lower precisions, at a third of a shader's cost.
constexpr std::string_view Preamble = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
precision highp samplerCube;
)";

using Message = std::array<char, 1024>;

}  // namespace

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    // The chain stops at the first failure, so a broken vertex shader leaves the fragment shader
    // uncompiled and unreported.
    valid =
        Attach(name, GL_VERTEX_SHADER, vertexSource) && Attach(name, GL_FRAGMENT_SHADER, fragmentSource) && Link(name);
    if (valid) ListUniforms();
}

bool Program::Attach(std::string_view name, GLenum stage, std::string_view source) const {
    // The preamble leads because GLSL wants the version line first. The string must outlive the
    // pointer taken from it, and its terminating zero marks the end, as no length is passed.
    const std::string text = std::string{Preamble}.append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(*program, shader);
    } else {
        // Starts zeroed, so the message is terminated even if the driver writes nothing; longer
        // logs are cut at 1023 characters.
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("Shader \"{}\" does not compile: {}", name, message.data());
    }
    // An attached shader is merely marked for deletion here and lives on until the program lets go
    // of it; one that failed is freed at once.
    glDeleteShader(shader);
    return compiled;
}

bool Program::Link(std::string_view name) const {
    glLinkProgram(*program);
    GLint linked = GL_FALSE;
    glGetProgramiv(*program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(*program, message.size(), nullptr, message.data());
        Log::Error("Shader \"{}\" does not link: {}", name, message.data());
    }
    return linked;
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(*program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Message name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(*program, i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(*program, name.data());
        // Members of a uniform block are active too but have no location, so they are left out. An
        // array is listed under its first element, with [0] in its name.
        if (location >= 0) uniforms.push_back({name.data(), location, type});
    }
}

// The pointer leads into `uniforms`, which stays unchanged once the constructor is done.
const Program::Uniform* Program::Find(std::string_view name) const {
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found == uniforms.end() ? nullptr : &*found;
}

void Program::Set(std::string_view name, Vec4 value) const {
    const Uniform* uniform = Find(name);
    // The shader's declared type decides how many components are sent, not the overload called: a
    // float given to a vec3 fills all three. A missing name becomes type 0, which matches no case.
    switch (uniform ? uniform->type : 0) {
        case GL_FLOAT: glUniform1f(uniform->location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(uniform->location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(uniform->location, value.x, value.y, value.z); break;
        case GL_FLOAT_VEC4: glUniform4f(uniform->location, value.x, value.y, value.z, value.w); break;
        default: break;
    }
}

void Program::Set(std::string_view name, const Mat4& value) const {
    // No transpose is needed, since glm stores matrices by column as OpenGL expects.
    if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->location, 1, GL_FALSE, glm::value_ptr(value));
}

void Program::SetSampler(std::string_view name, int unit) const {
    if (const Uniform* uniform = Find(name)) glUniform1i(uniform->location, unit);
}

bool Program::HasSampler(std::string_view name) const {
    const Uniform* uniform = Find(name);
    // True for a plain 2D sampler; shadow and cube samplers do not count, nor does one that the
    // linker dropped as unused.
    return uniform && uniform->type == GL_SAMPLER_2D;
}

}  // namespace ludo
