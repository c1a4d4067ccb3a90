// What the player owns: currencies, materials, unopened recipes and gear.
#pragma once

#include <vector>

#include "model/dungeon.h"
#include "model/gear.h"
#include "model/loot.h"

namespace model {

struct UnopenedRecipe {
    DungeonKind type = DungeonKind::normal;  ///< Where it was won.
    int quality = 1;                         ///< A dungeon number.

    bool operator==(const UnopenedRecipe&) const = default;
};

/// Read as `equipped[type][raider]`. Every slot always holds an item.
using EquippedGear = EnumMap<GearType, EnumMap<Raider, InventoryItem>>;

struct Inventory {
    std::vector<UnopenedRecipe> recipes;  ///< Oldest first.
    int platinum = 0;
    int gold = 0;
    int bone = 0;
    int string = 0;
    int pelt = 0;
    int wood = 0;
    int iron = 0;
    int cloth = 0;
    int rock = 0;
    std::vector<InventoryItem> items;  ///< Gear that is not worn, in grid order.
    EquippedGear equipped;

    /// Units held of a currency or material, or the number of unopened recipes.
    [[nodiscard]] int count(LootDrop counter) const;

    bool operator==(const Inventory&) const = default;
};

/// The member that counts a currency or material; null for recipes and bags.
[[nodiscard]] int Inventory::*counterMember(LootDrop counter);

/// The units held of all seven materials.
[[nodiscard]] int countAllIngretients(const Inventory& inventory);

}  // namespace model
