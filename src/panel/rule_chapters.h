#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace ludo {

struct RuleChapter {
    std::string_view title;
    std::vector<std::string_view> paragraphs;
};

using RuleChapters = std::array<RuleChapter, 5>;

/// The chapter of this title has one opening paragraph, then one for each card in the cards' usual order.
inline constexpr std::string_view SkillChapter = "技能";

const RuleChapters& ClassicChapters();
const RuleChapters& IndiaChapters();

}  // namespace ludo
