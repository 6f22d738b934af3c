/*
 * Loads the models and shaders of the airdrops and builds their ships, chests and light lines.
 * AddPainted copies a model and replaces each of its materials by one that Paint chooses from the
 * old material's name. The paints are kept by key, so drops share them, and only the shell has a
 * separate one for each skill. Complete has to be true before anything is built, because the
 * models are dereferenced without a check.
 */
#include "board/effects/star_drop_art.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "look/skill_icon.h"

namespace ludo {
namespace {

std::string InFolder(std::string_view name) {
    return fmt::format("DuviduZazud/StarDrop/{}", name);
}

struct Enamel {
    std::string_view slot;
    Color color;
    float glow = 0;
};

// Matched against the names of the models' materials. Bubble is the only one with an alpha below
// 1, so the only one that Paint blends.
constexpr std::array<Enamel, 7> Enamels{{
    {"Ion", {0.04f, 0.95f, 1}, 1.2f},
    {"Core", {0.025f, 0.31f, 0.57f}},
    {"Auric", {1, 0.65f, 0.095f}},
    {"Bubble", {0.08f, 0.78f, 1, 0.48f}},
    {"Midnight", {0.045f, 0.105f, 0.24f}},
    {"Treasure", {1, 0.89f, 0.31f}, 1.2f},
    {"Champagne", {1, 0.84f, 0.36f}},
}};
// For slots that are neither the shell nor in the table.
constexpr Color Pearl{1, 0.97f, 0.87f};
/// The slot that takes the colour of the skill.
constexpr std::string_view Shell = "Shell0";

}  // namespace

StarDropArt::StarDropArt()
    : shader(Shader::Load(InFolder("Enamel"))),
      lightInk(Material::FromShader(InFolder("Light"))),
      shipAsset(Model::Load(InFolder("CloudUFO"))),
      boxAsset(Model::Load(InFolder("StarChest"))) {
    if (!Complete()) Log::Warn("The art of the airdrops is missing: they will not be shown");
}

bool StarDropArt::Complete() const {
    return shader && lightInk && shipAsset && boxAsset &&
           std::ranges::any_of(boxAsset->nodes, [](const Model::Node& node) { return node.name == "Lid"; });
}

Object& StarDropArt::AddShip(Object& parent) {
    return AddPainted(*shipAsset, parent, {});
}

Object& StarDropArt::AddChest(Object& parent, const std::string& skill) {
    return AddPainted(*boxAsset, parent, skill);
}

LineRenderer& StarDropArt::Stroke(Object& parent, std::string name, int count, float width, Color tint) const {
    auto& line = parent.AddChild(std::move(name)).Add<LineRenderer>(lightInk);
    // Sized here because the ring and the ship's wake write their points by index.
    line.points.resize(count);
    line.SetWidth(width);
    line.SetColor(tint);
    line.NoShadows();
    return line;
}

Object& StarDropArt::AddPainted(const Model& model, Object& parent, const std::string& skill) {
    Object& copy = model.Instantiate(&parent);
    for (MeshRenderer* renderer : copy.AllInChildren<MeshRenderer>()) {
        // The old name is read before the material is replaced. An empty slot has no name and
        // turns out pearl.
        for (MaterialPtr& material : renderer->materials) material = Paint(material ? material->name : "", skill);
    }
    return copy;
}

const MaterialPtr& StarDropArt::Paint(const std::string& slot, const std::string& skill) {
    // The skill is part of the key for the shell alone. Otherwise a second chest would get the
    // colour of the first.
    const std::string key = slot == Shell ? slot + skill : slot;
    return enamel.Get(key, [&] {
        MaterialPtr paint = Material::FromShader(shader);
        paint->name = key;
        paint->color = Pearl;
        if (slot == Shell) {
            paint->color = LudoSkillIcon::Tint(skill);
            paint->values.Set("_Polish", 0.48f);
        } else if (const auto* listed = std::ranges::find(Enamels, slot, &Enamel::slot); listed != Enamels.end()) {
            paint->color = listed->color;
            paint->values.Set("_Glow", listed->glow);
        }
        // Glass is drawn with the transparent things, and writes no depth.
        if (paint->color.a < 1) paint->blend = Blend::Alpha;
        return paint;
    });
}

}  // namespace ludo
