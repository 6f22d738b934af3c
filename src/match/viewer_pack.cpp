/*
 * Holds the viewer's cards and works out which of them a move or a throw has ended. Each change
 * goes through Replace, which compares the old pack with the new one, collects the bound cards
 * that left, and then updates the guess panel if there is one. Local removals run ahead of the
 * polls, so a card may come back with an older list and leave again; the ids already told keep
 * that second departure silent.
 */
#include "match/viewer_pack.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/ranges.h>

#include "board/guess_panel.h"
#include "engine/core/utf.h"
#include "match/match_hooks.h"
#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

constexpr std::string_view EscortEnded = "护航结束了";

std::string UsedUp(std::string_view names) {
    return fmt::format("{}用掉了", names);
}

std::string GoneNote(const std::vector<std::string>& names) {
    if (std::ranges::count(names, Skill::Escort) == std::ssize(names)) return std::string{EscortEnded};
    return UsedUp(fmt::to_string(fmt::join(names, Skill::Separator)));
}

// Fencing both texts with the separator makes only whole names match. With "/" as the separator,
// "/AB/C/" contains "/C/" but not "/B/".
bool Lists(std::string_view used, std::string_view name) {
    const auto fenced = [](std::string_view text) { return fmt::format("{0}{1}{0}", Skill::Separator, text); };
    return Contains(fenced(used), fenced(name));
}

// A card on the moving plane counts if it is one of the five that help a mover; on another plane,
// only a shield or counter that the move reaches. `card.plane` must be a valid piece, as it
// indexes `planes`.
bool IsUsedBy(const SkillCard& card, const Planes& planes, const LudoMove& move) {
    constexpr std::array OfTheMover{Skill::JumpAgain, Skill::Tailwind, Skill::Chase, Skill::FreeLeave, Skill::Steady};
    if (card.plane == move.plane) return std::ranges::count(OfTheMover, card.name) > 0;
    return (card.name == Skill::Shield || card.name == Skill::Counter) && LudoRules::Reaches(move, planes[card.plane]);
}

}  // namespace

int ViewerPack::CountOn(int plane, int exceptCard) const {
    const auto counts = [&](const SkillCard& card) { return card.plane == plane && card.id != exceptCard; };
    return static_cast<int>(std::ranges::count_if(myPack, counts));
}

std::vector<LudoMove> ViewerPack::MovesHere(const Planes& planes, int seat, int face) const {
    const auto known = seat == MatchHooks::MySeat ? Cards() : std::span<const SkillCard>{};
    return LudoRules::WithPack(LudoRules::LegalMoves(planes, seat, face), planes, seat, face, known);
}

void ViewerPack::Set(std::span<const SkillCard> cards) {
    Replace({cards.begin(), cards.end()}, {});
}

void ViewerPack::ForgetUsed(const Planes& planes, const LudoMove& move, std::string_view used) {
    const auto spent = [&](const SkillCard& card) {
        // IsPiece has to come first: it keeps unbound cards away from SeatOf and from the index in
        // IsUsedBy.
        return IsPiece(card.plane) && SeatOf(card.plane) == MatchHooks::MySeat && Lists(used, card.name) &&
               IsUsedBy(card, planes, move);
    };
    Forget(spent, UsedUp(used));
}

void ViewerPack::EndEscorts() {
    Forget([](const SkillCard& card) { return card.name == Skill::Escort && card.plane >= 0; }, EscortEnded);
}

void ViewerPack::Forget(const std::function<bool(const SkillCard&)>& drop, std::string_view note) {
    // Works on a copy, because Replace needs the old pack to see what left. If nothing is dropped,
    // the panel is not redrawn.
    std::vector<SkillCard> kept = myPack;
    if (std::erase_if(kept, drop) > 0) Replace(std::move(kept), note);
}

void ViewerPack::Replace(std::vector<SkillCard> next, std::string_view note) {
    // Looked up at once for each card, so that a long pack costs its length at every poll and not its square.
    std::unordered_set<int> staying;
    for (const SkillCard& card : next) staying.insert(card.id);
    std::vector<std::string> gone;
    for (const SkillCard& card : myPack) {
        const bool leaves = card.plane >= 0 && !staying.contains(card.id);
        // The insertion runs only for a bound card that leaves, and succeeds once per id, so
        // unbound cards go without a word.
        if (leaves && toldGone.insert(card.id).second) gone.push_back(card.name.empty() ? "技能" : card.name);
    }
    // Done before the panel is looked up, so that the pack is right even when no panel is live.
    myPack = std::move(next);

    GuessPanel* panel = GuessPanel::Live();
    if (!panel) return;
    if (!gone.empty()) panel->Tell(note.empty() ? GoneNote(gone) : note);
    panel->ShowPack(myPack);
}

}  // namespace ludo
