/*
 * Fills the given panel with a die, the league's name and its scoring rules, in Chinese or English
 * by the language set when it is built.
 */
#include "guess/league_card.h"

#include "look/kit.h"
#include "look/ludo_lang.h"
#include "look/riziviraz.h"

namespace ludo {

void BuildLeaguePanel(UiObject panel) {
    constexpr int SmallestText = 10;
    const bool chinese = LudoLang::Chinese();
    Kit::Icon(panel, "League die", Place::Box(0.24f, 0.57f, 0.76f, 0.78f), Riziviraz::Icon(Riziviraz::DieIcon));
    Kit::Text(panel, chinese ? "双棋周联赛" : "Weekly League", Place::Box(0.04f, 0.45f, 0.96f, 0.57f),
              {.size = 40, .bold = true, .color = {1, 0.81f, 0.37f}, .shrinkTo = SmallestText});
    // The points and the count of games are part of the wording, so a change must be made in both
    // languages.
    Kit::Text(panel,
              chinese ? "本局名次分\n10  /  6  /  3  /  1\n\n每项取最佳 5 局\n本局不使用技能和报点"
                      : "Placement points\n10  /  6  /  3  /  1\n\nBest 5 per game\nSkills and calls disabled",
              Place::Box(0.04f, 0.075f, 0.96f, 0.435f), {.size = 26, .shrinkTo = SmallestText});
}

}  // namespace ludo
