// What the screens ask before they advise the player about gear.
#pragma once

#include <optional>

#include "model/player_info.h"

namespace model {

struct LowestWeapon {
    int gearLevel = 0;
    Raider raider = Raider::red;
};

/// The weakest worn weapon among those of gear level 3 or more; on a tie the first raider's.
[[nodiscard]] std::optional<LowestWeapon> findLowestWeapon(const PlayerInfo& player);

struct IngredientCheck {
    bool canCraft = true;
    int totalShortfall = 0;
    Ingredients shortfall;  ///< Only what falls short.
};

[[nodiscard]] IngredientCheck checkForIngredientsToCraft(const InventoryItem& item, const PlayerInfo& player);

/// Compares gear levels with the item worn in the same slot.
[[nodiscard]] bool isItemBetterThanEquipped(const InventoryItem& item, const PlayerInfo& player);

[[nodiscard]] bool doesPlayerHaveBetterCraftableItem(const PlayerInfo& player);
[[nodiscard]] bool doesPlayerHaveBetterCraftedItem(const PlayerInfo& player);

}  // namespace model
