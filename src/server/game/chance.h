#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <span>
#include <string>

namespace ludo::server {

/// All the luck of the game. It comes from the system's secure generator, unless it is scripted or seeded.
class Chance {
public:
    int Die();
    /// One of the eight names.
    std::string Card();
    /// Both bounds included.
    int Between(int low, int high);

    void Seed(std::uint64_t seed) { seeded.emplace(seed); }
    void QueueDice(std::span<const int> faces) { dice.insert(dice.end(), faces.begin(), faces.end()); }
    void QueueCards(std::span<const std::string> names) { cards.insert(cards.end(), names.begin(), names.end()); }

private:
    std::optional<std::mt19937_64> seeded;
    std::deque<int> dice;
    std::deque<std::string> cards;
};

}  // namespace ludo::server
