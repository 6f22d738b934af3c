/*
 * Finds a card's one-line effect by name in a fixed table, with a general hint for unknown names.
 */
#include "guess/skill_effects.h"

#include <algorithm>

#include "match/rules/skill_card.h"

namespace ludo {
namespace {

struct Effect {
    std::string_view name;
    std::string_view classic;
    // Falls back to the classic wording, so entries with two fields read alike on both boards. It
    // must stay declared after `classic`, which has to be initialised first.
    std::string_view india = classic;
};

constexpr std::array<Effect, Skill::Names.size()> Effects{{
    {Skill::Shield, "抵挡一次打回，留在原地"},
    {Skill::Escort, "下次掷骰前，免受打回"},
    {Skill::Counter, "被击中时留在原地，送对方回基地"},
    {Skill::JumpAgain, "跳格后，前方第 4 格同色可再跳", "走完仍在外圈时，再走 4 格"},
    {Skill::Tailwind, "飞过海后，再前进 4 格", "印度棋没有飞海，保留此卡"},
    {Skill::Chase, "打回对手后，再前进 4 格"},
    {Skill::FreeLeave, "无需掷出 6 点即可起飞", "无需掷出 6 点即可出基地"},
    {Skill::Steady, "跑道上需要弹回时，停在第 5 格", "彩道点数超出时，停在最后一格"},
}};

}  // namespace

std::string_view SkillEffect(std::string_view name, bool india) {
    const auto effect = std::ranges::find(Effects, name, &Effect::name);
    if (effect == Effects.end()) return "查看规则了解技能效果";
    return india ? effect->india : effect->classic;
}

}  // namespace ludo
