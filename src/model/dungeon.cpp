#include "model/dungeon.h"

#include <algorithm>

namespace model {
namespace {

bool isChest(const Wave& wave) {
    return std::holds_alternative<ChestWave>(wave);
}

bool isLit(const DifficultyIndicator& indicator, int partyGearLevel) {
    const int* threshold = std::get_if<int>(&indicator);
    return threshold ? partyGearLevel <= *threshold : std::get<bool>(indicator);
}

}  // namespace

DifficultyLamp difficultyLamp(const DungeonLevel& level, int partyGearLevel) {
    if (isLit(level.redDifficultyIndicator, partyGearLevel)) {
        return DifficultyLamp::red;
    }
    return isLit(level.yellowDifficultyIndicator, partyGearLevel) ? DifficultyLamp::yellow : DifficultyLamp::green;
}

bool hasChest(const DungeonLevel& level) {
    return std::ranges::any_of(level.monsters, isChest);
}

void removeChests(DungeonLevel& level) {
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
