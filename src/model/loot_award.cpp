/*
 * Rolls what won containers hold, books it into the player record and builds the analytics event
 * for the win. Rolling leaves the record alone, so the contents can be inspected or shown before
 * `awardLoot` adds them.
 */
#include "model/loot_award.h"

#include <algorithm>

#include "model/catalogue/loot_rolls.h"
#include "model/inventory_counters.h"

namespace model {
namespace {

// Searches from the back, whereas `findLevel` stops at the first entry with the number. If the
// level is not cached, nothing is removed and the drops are still paid.
void removeLevelChests(PlayerInfo& player, const LevelId& won) {
    DungeonList& list = player.dungeonLists[won.type];
    const auto entry = std::find_if(list.rbegin(), list.rend(),
                                    [&](const DungeonEntry& cached) { return cached.dungeon.index == won.dungeon; });
    if (entry != list.rend() && won.level >= 1 && won.level <= std::ssize(entry->levels)) {
        removeChests(entry->levels[won.level - 1]);
    }
}

}  // namespace

std::vector<RolledContainer> rollLoot(const std::vector<LootContainer>& loot, const Tuning& tuning,
                                      base::Random& random) {
    std::vector<RolledContainer> rolled;
    for (const LootContainer& container : loot) {
        const Chest* chest = std::get_if<Chest>(&container);
        rolled.push_back({container, chest ? getChestContents(chest->tier, tuning, random)
                                           : getLootBagContents(std::get<LootBag>(container).quality, random)});
    }
    return rolled;
}

bool holdsRecipe(const std::vector<RolledContainer>& loot) {
    return std::ranges::any_of(
        loot, [](const RolledContainer& rolled) { return std::ranges::count(rolled.contents, LootDrop::recipe) > 0; });
}

void awardLoot(PlayerInfo& player, const LevelId& won, const std::vector<RolledContainer>& loot) {
    removeLevelChests(player, won);
    for (const RolledContainer& rolled : loot) {
        for (const LootDrop drop : rolled.contents) {
            // Each recipe takes its kind and quality from `lastDungeonEntered`, not from `won`, so
            // that field must still name the level being paid.
            addItemToInventory(player, drop);
        }
    }
}

AnalyticsEvent winEvent(const PlayerInfo& player, const LevelId& won, bool justCleared, int tries) {
    if (!justCleared) {
        return event::Repeat{.level = won, .tries = tries, .gearLevel = player.gearLevel};
    }
    // Without a stored best time the event reports 0.
    return event::Won{.level = won,
                      .tries = tries,
                      .gearLevel = player.gearLevel,
                      .parTime = bestTime(player, won).value_or(Milliseconds{})};
}

}  // namespace model
