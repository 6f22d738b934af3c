#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ludo {

/// The eight cards. They are told apart by name, and each board gives them its own effects.
namespace Skill {

constexpr std::string_view Shield = "防打回";
constexpr std::string_view Escort = "护航";
constexpr std::string_view Counter = "反打";
constexpr std::string_view JumpAgain = "再跳";
constexpr std::string_view Tailwind = "借风";
constexpr std::string_view Chase = "追打";
constexpr std::string_view FreeLeave = "免六";
constexpr std::string_view Steady = "稳进";

constexpr std::array Names = {Shield, Escort, Counter, JumpAgain, Tailwind, Chase, FreeLeave, Steady};

/// Joins the names in a used-skill text.
constexpr std::string_view Separator = "、";
constexpr int MaxPerPiece = 3;
/// The cells that `JumpAgain`, `Tailwind` and `Chase` add.
constexpr int BonusCells = 4;

}  // namespace Skill

/// A card in a player's pack. An empty entry of a received pack has id 0.
struct SkillCard {
    int id = 0;
    std::string name;
    /// The piece 0..15 that it is bound to; negative while unbound.
    int plane = -1;

    bool operator==(const SkillCard&) const = default;

    void ReadJson(auto& json) {
        json.Field("id", id);
        json.Field("name", name);
        json.Field("plane", plane);
    }
};

}  // namespace ludo
