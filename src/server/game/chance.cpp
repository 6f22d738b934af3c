/*
 * Draws dice, cards and numbers. Queued dice and cards are used up first; after that `Between`
 * decides, by the seeded generator if there is one.
 */
#include "server/game/chance.h"

#include <sodium.h>

#include "match/rules/skill_card.h"

namespace ludo::server {
namespace {

template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

int Chance::Die() {
    return dice.empty() ? Between(1, 6) : TakeFirst(dice);
}

std::string Chance::Card() {
    return cards.empty() ? std::string(Skill::Names[Between(0, Skill::Names.size() - 1)]) : TakeFirst(cards);
}

int Chance::Between(int low, int high) {
    const std::uint32_t count = high - low + 1;
    // For 1 to 6, `count` is 6 and the number drawn 0 to 5. `low` must not exceed `high`.
    return low + static_cast<int>(seeded ? (*seeded)() % count : randombytes_uniform(count));
}

}  // namespace ludo::server
