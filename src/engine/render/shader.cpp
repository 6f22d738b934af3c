#include "engine/render/shader.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/color_space.h"
#include "engine/render/resource_cache.h"

namespace ludo {
namespace {

/// False when the pragma is not one of ours.
bool ReadPragma(std::istream& words, Shader& shader) {
    // A missing argument stays empty, and only "blend" looks at it, so a remark after "lit" or
    // "double_sided" does no harm.
    std::string pragma, argument;
    words >> pragma >> argument;
    if (pragma == "lit") {
        shader.lit = true;
    } else if (pragma == "double_sided") {
        shader.doubleSided = true;
    } else if (pragma == "blend" && argument == "alpha") {
        shader.blend = Blend::Alpha;
    } else if (pragma == "blend" && argument == "additive") {
        shader.blend = Blend::Additive;
    } else if (pragma == "blend" && argument == "sum") {
        shader.blend = Blend::Sum;
    } else {
        return false;
    }
    return true;
}

/// Reads "0.5" or "vec3(1.0, 0.5, 0.0)"; as in GLSL, a single number fills the whole vector.
Vec4 ReadDefault(std::string text) {
    // Dropping all up to the bracket also removes the type's name, whose digit, as in "vec3", is
    // not a value.
    if (const auto open = text.find('('); open != std::string::npos) text.erase(0, open + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers{text};
    Vec4 value;
    int count = 0;
    // Reading stops after four numbers or at the first text that is not one, such as the closing
    // bracket or the semicolon.
    for (float number = 0; count < 4 && numbers >> number; ++count) value[count] = number;
    // "vec3(0.5)" has a count of 1 and becomes 0.5 in all four places.
    return count == 1 ? Vec4{value.x} : value;
}

/// Notes the uniforms of a line and returns it without their default, which GLSL ES does not allow.
std::string ReadUniforms(const std::string& line, Shader& shader) {
    // With neither sign in the line, the declaration is the whole line and the index below meets
    // the string's closing null, which counts as having no default.
    const std::string declaration = line.substr(0, line.find_first_of("=;"));
    const bool hasDefault = line[declaration.size()] == '=';
    const Vec4 value = hasDefault ? ReadDefault(line.substr(declaration.size() + 1)) : Vec4{};

    std::istringstream list{declaration};
    // One line may declare several names, which share its value: "uniform float _A, _B" splits at
    // the comma, and the last word of each piece is the name.
    for (std::string item; std::getline(list, item, ',');) {
        std::istringstream words{item};
        std::string lastWord;
        for (std::string word; words >> word;) lastWord = word;
        shader.uniforms.Set(lastWord, value);
    }
    return hasDefault ? declaration + ";" : line;
}

}  // namespace

void ShaderValues::Set(std::string_view name, Color value) {
    Set(name, ToLinearWithAlpha(value));
}

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

// Adds an entry when the name is new. The reference is good only until the next entry is added, as
// that may move the vector.
ShaderValues::Entry& ShaderValues::At(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? entries.emplace_back(std::string{name}) : *found;
}

const ShaderPtr& Shader::Lit() {
    static const ShaderPtr shader = std::make_shared<Shader>(Shader{.name = "Lit", .lit = true});
    return shader;
}

const ShaderPtr& Shader::Unlit() {
    static const ShaderPtr shader = std::make_shared<Shader>(Shader{.name = "Unlit"});
    return shader;
}

ShaderPtr Shader::Load(std::string_view name) {
    // The cache lives as long as the program, so callers that load the same file share one Shader.
    // A null result is kept as well.
    static ResourceCache<ShaderPtr> cache;
    return cache.Get(name, {".glsl"}, [&]() -> ShaderPtr {
        const auto text = Resources::Bytes(name, {".glsl"});
        return text ? Parse(std::string{name}, *text) : nullptr;
    });
}

ShaderPtr Shader::Parse(std::string name, std::string_view text) {
    auto shader = std::make_shared<Shader>(Shader{.name = std::move(name)});
    std::istringstream lines{std::string{text}};
    // Every line leaves one behind, so that the compiler's messages point at the file's own lines.
    for (std::string line; std::getline(lines, line); shader->code += '\n') {
        std::istringstream words{line};
        std::string keyword;
        words >> keyword;
        if (keyword == "#pragma") {
            if (!ReadPragma(words, *shader)) Log::Warn("Shader \"{}\": unknown {}", shader->name, line);
        } else {
            // Only a line whose first word is "uniform" is noted, so a declaration that starts
            // later in a line gets no entry.
            shader->code += keyword == "uniform" ? ReadUniforms(line, *shader) : line;
        }
    }
    return shader;
}

}  // namespace ludo
