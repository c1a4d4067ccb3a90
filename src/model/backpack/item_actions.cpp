/*
 * Carries out what the player does with single items: unpacking a recipe, crafting, equipping and
 * discarding. An action that is not allowed returns before it changes anything. Items are named by
 * their position in the inventory's list, and unpacking, equipping and discarding shift those
 * positions, so places kept from before such a call no longer fit.
 */
#include "model/backpack/item_actions.h"

#include <algorithm>
#include <utility>

#include "model/catalogue/recipes.h"
#include "model/formulas.h"
#include "model/gear_advice.h"
#include "model/inventory_counters.h"

namespace model {
namespace {

/// The first lesson goes on to craft exactly this weapon.
constexpr int lessonWeaponLevel = 2;

bool isUnpackLesson(const Tutorials& tutorials) {
    return tutorials.isDone(Tutorial::inventoryBasics5) && tutorials.isPending(Tutorial::inventoryBasics6);
}

}  // namespace

InventoryItem& wornItem(PlayerInfo& player, GearCategory category) {
    return player.inventory.equipped[typeOf(category)][raiderOf(category)];
}

const InventoryItem& wornItem(const PlayerInfo& player, GearCategory category) {
    return player.inventory.equipped[typeOf(category)][raiderOf(category)];
}

bool hasFreeSlot(const PlayerInfo& player) {
    return std::ssize(player.inventory.items) < player.inventorySlots();
}

// Normally the slots the player owns. An overfull backpack is rounded up to whole rows so that
// every item shows: with rows of 4, 13 items get 16 slots.
int itemSlotCount(const PlayerInfo& player) {
    const int items = static_cast<int>(player.inventory.items.size());
    return items <= player.inventorySlots() ? player.inventorySlots()
                                            : (items + slotsInRow - 1) / slotsInRow * slotsInRow;
}

// Only a strictly higher level outranks, so the item never loses to itself when it is in the list,
// and equals are both best.
bool isBestGearLevel(const InventoryItem& item, const PlayerInfo& player) {
    const auto outranks = [&](const InventoryItem& other) {
        return categoryOf(other) == categoryOf(item) && other.gearLevel > item.gearLevel;
    };
    return !outranks(wornItem(player, categoryOf(item))) && std::ranges::none_of(player.inventory.items, outranks);
}

bool unpackRecipe(PlayerInfo& player, const GearCatalogue& gear, const Tuning& tuning, base::Random& random,
                  const base::Log& log) {
    Inventory& inventory = player.inventory;
    if (inventory.recipes.empty() || !hasFreeSlot(player)) {
        return false;
    }
    // The new item goes to the front and moves every other item up by one place.
    inventory.items.insert(inventory.items.begin(),
                           isUnpackLesson(player.tutorials)
                               ? gear.getInventoryItem(lessonWeaponLevel, GearCategory::melee, tuning)
                               : RecipeResolver(gear, tuning, random, log).unpack(inventory.recipes.front(), player));
    removeItemFromInventory(player, LootDrop::recipe, 1, log);
    return true;
}

bool craftItem(PlayerInfo& player, std::size_t place, const base::Log& log) {
    InventoryItem& item = player.inventory.items.at(place);
    if (item.crafted || !checkForIngredientsToCraft(item, player).canCraft) {
        return false;
    }
    // Checked as a whole above, so materials are never taken for an item that then stays
    // uncrafted.
    for (const auto& [material, units] : item.ingredients) {
        removeItemFromInventory(player, material, units, log);
    }
    item.crafted = true;
    return true;
}

std::optional<EquipResult> equipItem(PlayerInfo& player, std::size_t place, const Tuning& tuning) {
    // A copy, since the original is erased from the list below.
    InventoryItem item = player.inventory.items.at(place);
    if (!item.crafted) {
        return std::nullopt;
    }
    InventoryItem& worn = wornItem(player, categoryOf(item));
    // Worked out before the swap, after which worn is the new item. Level 12 over 9 gives 3; a
    // weaker item gives a negative figure.
    const EquipResult result{.category = categoryOf(item), .gearLevelDelta = item.gearLevel - worn.gearLevel};

    item.equipped = true;
    worn.equipped = false;
    // Taking the item out before the old one goes in leaves the count unchanged, so equipping
    // works with a full backpack.
    discardItems(player, {place});
    player.inventory.items.push_back(std::exchange(worn, std::move(item)));
    applyWornGear(player, tuning);
    return result;
}

// Sorts its own copy of the list. The places must be valid and distinct, as a repeated one would
// erase a neighbour too.
void discardItems(PlayerInfo& player, ItemPlaces places) {
    // From the back, so that the places still to go keep their items.
    std::ranges::sort(places, std::greater{});
    std::vector<InventoryItem>& items = player.inventory.items;
    for (const std::size_t place : places) {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(place));
    }
}

}  // namespace model
