// Monsters and their special attacks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/common.h"
#include "model/target_look.h"

namespace model {

/// A colour turns the monster's blows on that raider, `speed` and `slow` change the row tick, and the others lay
/// effect tiles.
enum class SpecialEffect {
    red,
    green,
    blue,
    speed,
    slow,
    rock,
    ice,
    poison,
    blind,
    bomb,
    damage,
    finger,
    death,
    randomize,
    knockout,
    push,
    slime
};
constexpr auto enumeratorNames(SpecialEffect) {
    return base::names("red", "green", "blue", "speed", "slow", "rock", "ice", "poison", "blind", "bomb", "damage",
                       "finger", "death", "randomize", "knockout", "push", "slime");
}

enum class PowerWord {
    all,    ///< As many tiles as the current pattern row flags.
    reset,  ///< Back to the default row tick.
};
constexpr auto enumeratorNames(PowerWord) {
    return base::names("all", "reset");
}

/// A number is the tiles laid at each spawn or, for `speed` and `slow`, the milliseconds added to the row tick.
using AttackPower = std::variant<int, PowerWord>;

/// The preferred columns of one spawn.
using PatternRow = std::array<bool, 10>;

struct SpecialAttack {
    SpecialEffect effect = SpecialEffect::red;
    int firstSpawn = 1;  ///< The wave's push, counted from 1, at which it first lays tiles.
    int spawnEvery = 1;
    AttackPower power = 0;
    std::vector<PatternRow> pattern;  ///< One row a spawn, cycled. Empty: any column.
    int radius = 0;                   ///< `bomb` and `randomize`: reach in rings of cells.
    double difficulty = 0;            ///< `randomize`: the chance of a colour that no neighbour has.
    double multiplier = 1;            ///< `damage`: factor on the tile's strike.

    bool operator==(const SpecialAttack&) const = default;
};

struct MonsterWeapon {
    double damage = 1;
    std::vector<SpecialAttack> specialAttacks;

    bool operator==(const MonsterWeapon&) const = default;
};

/// Health, armour and damage are factors until `calculateMonsterStats` has scaled them to a level.
struct MonsterRecord {
    std::string id;
    bool hasLootBag = true;
    std::optional<double> lootQuality;
    double lootRestingOffset = 0;  ///< How far below the monster its bag comes to rest.
    TargetLook look;
    double health = 1;
    double armor = 1;
    MonsterWeapon weapon;

    bool operator==(const MonsterRecord&) const = default;
};

}  // namespace model
