#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "india/rules/india_rules.h"
#include "match/rules/skill_pack.h"

namespace ludo {

using HpColumn = std::array<int, PieceCount>;

/// What the India board adds to the race: the pack of cards, hit points and guns. Invalid ids and faces are ignored.
class IndiaArms : public SkillPack {
public:
    enum class Shot { Nothing, Healed, Hit, SentHome, Countered };

    /// Binds a card, and returns the line that tells the player how it went.
    std::string Assign(int cardId, int piece);
    /// Appends the leaves of the seat's "免六" holders.
    void AddFreeLeaves(const IndiaPosition& position, int seat, int dice, std::vector<IndiaMove>& moves) const;
    /// Appends the stops on the last lane cell of its "稳进" holders.
    void AddSteady(const IndiaPosition& position, int seat, int dice, std::vector<IndiaMove>& moves) const;

    /// The piece left its hangar.
    void Born(int piece);
    /// The piece loses its hit points and its cards.
    void SentHome(int piece);
    /// 1..10 on the loop and in the lane, else 0.
    int Shown(const IndiaPosition& position, int piece) const;
    int HpOf(int piece) const;
    const HpColumn& Hp() const { return hp; }
    void ReadHp(std::span<const int> column);

    /// The enemies and damaged friends in range of a shooter on the loop, ascending.
    std::vector<int> Targets(const IndiaPosition& position, int shooter) const;
    /// Appends the shooter's damaged friends in range of a loop cell.
    void AddFriendsFrom(const IndiaPosition& position, int shooter, int cell, std::vector<int>& targets) const;
    /// The weakest enemy of the list, else the weakest friend, else -1.
    int AutoTarget(const IndiaPosition& position, int shooter, std::span<const int> targets) const;
    /// The target, or -1 when it is not damaged.
    int Heal(int target, int dice);
    /// One shot with the target's cards. After `Countered` the caller sends the shooter home.
    Shot Shoot(IndiaPosition& position, int shooter, int target, int dice);

    /// `ApplyGun` on these hit points.
    int ServerGun(IndiaPosition& position, int shooter, int target, int dice);
    /// Replays a shot of the server, without cards: at `wanted` when that is a target, else at `AutoGun`'s choice.
    /// Returns the piece that was hit, or -1.
    static int ApplyGun(IndiaPosition& position, HpColumn& column, int shooter, int dice, int wanted);
    static bool GunTarget(const IndiaPosition& position, const HpColumn& column, int shooter, int candidate);
    static int AutoGun(const IndiaPosition& position, const HpColumn& column, int shooter);

private:
    HpColumn hp{};
};

}  // namespace ludo
