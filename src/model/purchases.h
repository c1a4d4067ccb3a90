// What the shop's goods and the store's products do to the player record.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/catalogue/recipes.h"

namespace model {

/// The key of the goods row that sells the item.
[[nodiscard]] StoreKey goodsKeyOf(ShopItem item, const Tuning& tuning);

/// Five of the goods for the price of four.
[[nodiscard]] StorePriceEntry fiveForFour(StorePriceEntry goods);

[[nodiscard]] bool canAfford(const PlayerInfo& player, const StorePriceEntry& order);

/// False for slots that would take the backpack past the most that the shop grants, which the shop then no longer
/// sells, so that no purchase is charged for nothing.
[[nodiscard]] bool isForSale(const PlayerInfo& player, const StorePriceEntry& goods);

/// Slots, stamina or gold. Charges nothing; slots stop at the most that the shop grants.
void applyConsumable(PlayerInfo& player, const StorePriceEntry& goods, const Tuning& tuning);

/// Puts one item for each chest of the order into the backpack, full or not, and returns copies in the order rolled.
/// Charges nothing.
std::vector<InventoryItem> openChests(PlayerInfo& player, const StorePriceEntry& order, RecipeResolver& recipes,
                                      const Tuning& tuning);

/// The real-money product with this identifier, which is without the platform's word.
[[nodiscard]] std::optional<StoreKey> findProduct(std::string_view productId, const Tuning& tuning);

/// Whether the record holds a purchase with this transaction identifier. Never for an empty one.
[[nodiscard]] bool isPurchaseRecorded(const PlayerInfo& player, std::string_view transactionIdentifier);

/// What a real-money purchase has added to the record.
struct Grant {
    StoreKey product = StoreKey::platinumone;
    /// From the starter pack's chest.
    std::vector<InventoryItem> chestItems;
};

/// Adds the product's platinum, its bonus gold and the starter pack's goods. While a lesson has parked the player's
/// own inventory, that is the one credited.
Grant awardStoreProduct(PlayerInfo& player, StoreKey product, RecipeResolver& recipes, const Tuning& tuning);

}  // namespace model
