/*
 * Compares worn gear, backpack and materials to answer questions about upgrades, without changing
 * the player record. The two party-wide questions scan the backpack and stop at the first item
 * that qualifies. Both use the same comparison with the worn item, then ask either for enough
 * materials or for the crafted flag.
 */
#include "model/gear_advice.h"

#include <algorithm>

namespace model {

std::optional<LowestWeapon> findLowestWeapon(const PlayerInfo& player) {
    constexpr int lowestWorthFusing = 3;

    std::optional<LowestWeapon> lowest;
    for (const Raider raider : allOf<Raider>) {
        const int gearLevel = player.inventory.equipped[GearType::weapon][raider].gearLevel;
        // The strict comparison lets an earlier raider keep the place on a tie.
        if (gearLevel >= lowestWorthFusing && (!lowest || gearLevel < lowest->gearLevel)) {
            lowest = LowestWeapon{.gearLevel = gearLevel, .raider = raider};
        }
    }
    return lowest;
}

IngredientCheck checkForIngredientsToCraft(const InventoryItem& item, const PlayerInfo& player) {
    IngredientCheck check;
    for (const auto& [material, needed] : item.ingredients) {
        // Needing 5 and holding 3 records 2 missing; a surplus is ignored and cannot offset
        // another material. An item without ingredients passes as craftable.
        if (const int missing = needed - player.inventory.count(material); missing > 0) {
            check.canCraft = false;
            check.totalShortfall += missing;
            check.shortfall[material] = missing;
        }
    }
    return check;
}

bool isItemBetterThanEquipped(const InventoryItem& item, const PlayerInfo& player) {
    return item.gearLevel > player.inventory.equipped[item.type][item.character].gearLevel;
}

bool doesPlayerHaveBetterCraftableItem(const PlayerInfo& player) {
    return std::ranges::any_of(player.inventory.items, [&](const InventoryItem& item) {
        // The level comparison runs first, so materials are counted just for items that would be
        // an upgrade.
        return isItemBetterThanEquipped(item, player) && checkForIngredientsToCraft(item, player).canCraft;
    });
}

bool doesPlayerHaveBetterCraftedItem(const PlayerInfo& player) {
    return std::ranges::any_of(player.inventory.items, [&](const InventoryItem& item) {
        return item.crafted && isItemBetterThanEquipped(item, player);
    });
}

}  // namespace model
