/*
 * Adds to or takes from one counter, clamping the amount instead of refusing the call. Recipes are
 * a list whose length is their count, while the other counters are plain numbers.
 */
#include "model/inventory_counters.h"

#include <algorithm>

namespace model {

void addItemToInventory(PlayerInfo& player, LootDrop counter, int count, std::optional<DungeonKind> recipeKind) {
    Inventory& inventory = player.inventory;
    // With room for 3 more below `maxCount`, adding 5 adds 3. The outer `max` turns a negative
    // count or an overfull counter into no change.
    const int added = std::max(0, std::min(count, maxCount - inventory.count(counter)));
    if (counter == LootDrop::recipe) {
        const LevelId& source = player.lastDungeonEntered;
        // Outside the normal dungeons the level's own number is not used, and the next normal
        // dungeon sets the quality.
        const int quality = source.type == DungeonKind::normal ? source.dungeon : player.nextNormalDungeon();
        inventory.recipes.insert(inventory.recipes.end(), added,
                                 {.type = recipeKind.value_or(source.type), .quality = quality});
    } else if (const auto member = counterMember(counter)) {
        inventory.*member += added;
    }
}

void removeItemFromInventory(PlayerInfo& player, LootDrop counter, int count, const base::Log& log) {
    Inventory& inventory = player.inventory;
    const int held = inventory.count(counter);
    if (count > held) {
        log.line("The Player doesn't have enough of {}in their inventory to remove that many.", nameOf(counter));
    }
    const int removed = std::clamp(count, 0, held);
    if (counter == LootDrop::recipe) {
        inventory.recipes.erase(inventory.recipes.begin(), inventory.recipes.begin() + removed);
    } else if (const auto member = counterMember(counter)) {
        inventory.*member -= removed;
    }
}

}  // namespace model
