/*
 * Answers questions about a level's waves and lamps, and edits levels and dungeon lists in place.
 * Counting, checking and stripping waves all rest on one test of the variant's type, so they agree
 * on what a chest is. The lamp comes from two indicators that may each hold a flag or a gear
 * level.
 */
#include "model/dungeon.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

namespace model {
namespace {

bool isChest(const Wave& wave) {
    return std::holds_alternative<ChestWave>(wave);
}

// With a threshold of 40, gear level 40 lights the lamp and 41 does not; a flag ignores the gear
// level.
bool isLit(const DifficultyIndicator& indicator, int partyGearLevel) {
    const int* threshold = std::get_if<int>(&indicator);
    return threshold ? partyGearLevel <= *threshold : std::get<bool>(indicator);
}

}  // namespace

int countBattles(const std::vector<Wave>& waves) {
    return static_cast<int>(std::ssize(waves) - std::ranges::count_if(waves, isChest));
}

std::optional<std::string> findUnplayableWave(const std::vector<Wave>& waves) {
    // The battle takes the monster waves to be a level's first entries.
    if (!std::ranges::is_partitioned(waves, std::logical_not{}, isChest)) {
        return "a chest comes before a wave";
    }
    for (const Wave& wave : waves) {
        // Null for a chest, which has no specs to check.
        const auto* monsters = std::get_if<MonsterWave>(&wave);
        if (monsters && (monsters->specs.empty() || std::ssize(monsters->specs) > maxMonstersInWave)) {
            return fmt::format("a wave has at least 1 and at most {} monsters", maxMonstersInWave);
        }
    }
    return std::nullopt;
}

DifficultyLamp difficultyLamp(const DungeonLevel& level, int partyGearLevel) {
    // Red is asked first, so it wins when both indicators are lit.
    if (isLit(level.redDifficultyIndicator, partyGearLevel)) {
        return DifficultyLamp::red;
    }
    return isLit(level.yellowDifficultyIndicator, partyGearLevel) ? DifficultyLamp::yellow : DifficultyLamp::green;
}

bool hasChest(const DungeonLevel& level) {
    return std::ranges::any_of(level.monsters, isChest);
}

void removeChests(DungeonLevel& level) {
    // `battles` stays right, since it counts monster waves alone.
    std::erase_if(level.monsters, isChest);
}

void renumber(DungeonList& list) {
    int position = 0;
    for (DungeonEntry& entry : list) {
        ++position;
        for (DungeonLevel& level : entry.levels) {
            level.id.dungeonIndex = position;
        }
    }
}

}  // namespace model
