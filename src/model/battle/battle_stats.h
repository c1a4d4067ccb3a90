// The health and stamina of everyone in a battle.
#pragma once

#include <algorithm>
#include <vector>

#include "model/common.h"

namespace model {

/// The rules change only `target`. Once a frame `updateMeters` brings `current`, the value on show, after it.
struct Meter {
    double max = 0;
    double target = 0;
    double current = 0;
    /// A strike or a yellow group has moved the target, which the next update makes a show of.
    bool changed = false;

    [[nodiscard]] static Meter full(double max) { return {.max = max, .target = max, .current = max}; }

    void changeStat(double amount) { target = std::clamp(target + amount, 0.0, max); }
    [[nodiscard]] double missingFraction() const { return 1 - current / max; }
};

struct RaiderStats {
    Meter health;
    Meter stamina;
    /// What a knocked-out raider gets back when tapped.
    double knockoutHealth = 0;
    /// How far the shown stamina moves in one frame.
    double staminaReductionIncrement = 1;
    bool isAlive = true;
};

struct MonsterStats {
    Meter health;
    bool isAlive = false;
};

struct BattleStats {
    EnumMap<Raider, RaiderStats> raiders;
    /// One for each monster slot.
    std::vector<MonsterStats> monsters;
    int playerChests = 0;
    int playerLootBags = 0;

    /// Slots count from 1.
    [[nodiscard]] MonsterStats& monster(int slot) { return monsters.at(slot - 1); }
    [[nodiscard]] bool isMonsterAlive(int slot) const {
        return slot >= 1 && slot <= std::ssize(monsters) && monsters[slot - 1].isAlive;
    }

    [[nodiscard]] bool isPartyDown() const { return std::ranges::none_of(raiders, &RaiderStats::isAlive); }
    [[nodiscard]] bool isWaveDead() const { return std::ranges::none_of(monsters, &MonsterStats::isAlive); }
};

}  // namespace model
