/*
 * Turns shop orders and store products into changes of the player record. An order is a price row,
 * scaled if need be, judged for price and slot limit, and then delivered either as a consumable or
 * as rolled chest items; taking the payment is left to the caller. A real-money product uses the
 * same delivery for its starter pack. Awarding neither looks for an earlier record of the purchase
 * nor adds one, so a second call credits the product again.
 */
#include "model/purchases.h"

#include <algorithm>

#include "model/formulas.h"
#include "model/inventory_counters.h"

namespace model {
namespace {

constexpr int bundleQuantity = 5;
constexpr int bundlePaidFor = 4;

/// Trades the inventory in use for the parked one, if there is one.
void swapParkedInventory(PlayerInfo& player) {
    // A second call undoes the first, so the calls must come in pairs with no early return between
    // them.
    if (player.inventorySave) {
        std::swap(player.inventory, *player.inventorySave);
    }
}

void addCapped(int& count, int amount, int cap = maxCount) {
    // An amount that passes the cap is cut, not refused: 48 + 5 with a cap of 50 gives 50.
    count = std::min(count + amount, cap);
}

}  // namespace

StoreKey goodsKeyOf(ShopItem item, const Tuning& tuning) {
    // The result is dereferenced untested, so the item must have a row in the price table. If
    // several rows share it, the first key wins.
    return *std::ranges::find(allOf<StoreKey>, item, [&](StoreKey key) { return tuning.storePrices[key].item; });
}

StorePriceEntry fiveForFour(StorePriceEntry goods) {
    // Two for 30 become ten for 120. The row is a copy, so the price table keeps its own.
    goods.quantity *= bundleQuantity;
    goods.price *= bundlePaidFor;
    return goods;
}

bool canAfford(const PlayerInfo& player, const StorePriceEntry& order) {
    return player.inventory.count(order.currency) >= order.price;
}

bool isForSale(const PlayerInfo& player, const StorePriceEntry& goods) {
    // Landing exactly on the maximum is allowed: with a maximum of 50, 45 + 5 is sold and 46 + 5
    // is not.
    return goods.item != ShopItem::slots ||
           player.inventorySlotsAdditional + goods.quantity <= PlayerInfo::maxInventorySlotsAdditional;
}

void applyConsumable(PlayerInfo& player, const StorePriceEntry& goods, const Tuning& tuning) {
    switch (goods.item) {
        case ShopItem::slots:
            addCapped(player.inventorySlotsAdditional, goods.quantity, PlayerInfo::maxInventorySlotsAdditional);
            break;
        case ShopItem::staminaRestore:
            player.stamina = player.staminaMax;
            break;
        case ShopItem::staminaAdd:
            addCapped(player.staminaBought, goods.quantity);
            // `staminaMax` is the sum of base and bought stamina, so it has to follow the change
            // above.
            calculateStaminaMeter(player, tuning);
            break;
        case ShopItem::gold:
            addItemToInventory(player, LootDrop::gold, goods.quantity);
            break;
        default:
            break;
    }
}

std::vector<InventoryItem> openChests(PlayerInfo& player, const StorePriceEntry& order, RecipeResolver& recipes,
                                      const Tuning& tuning) {
    // Throws for an order that is not for a chest, before anything is rolled.
    const ChestTier tier = chestTierOf(order.item).value();
    std::vector<InventoryItem> rolled;
    for (int chest = 0; chest < order.quantity; ++chest) {
        InventoryItem item = recipes.openBoughtChest(tier, player);
        // Set before the item is copied into the backpack, so that the returned copy and the
        // stored one agree.
        item.crafted = tier != ChestTier::bronze || tuning.purchasedItemsVars.bronzeChestItemsAreCrafted;
        // At once, so that the next roll avoids it.
        player.inventory.items.push_back(item);
        rolled.push_back(std::move(item));
    }
    return rolled;
}

std::optional<StoreKey> findProduct(std::string_view productId, const Tuning& tuning) {
    for (const StoreKey key : allOf<StoreKey>) {
        if (isRealMoney(key) && tuning.storePrices[key].productId == productId) {
            return key;
        }
    }
    return std::nullopt;
}

bool isPurchaseRecorded(const PlayerInfo& player, std::string_view transactionIdentifier) {
    // An empty identifier would match any record stored without one and pass for a repeat.
    return !transactionIdentifier.empty() &&
           std::ranges::count(player.purchases, transactionIdentifier, &PurchaseRecord::originalIdentifier) > 0;
}

Grant awardStoreProduct(PlayerInfo& player, StoreKey product, RecipeResolver& recipes, const Tuning& tuning) {
    const StorePriceEntry& pack = tuning.storePrices[product];
    Grant grant{.product = product};

    // Has to come before the first credit, since both the counters and the chest items go to
    // whichever inventory is in use.
    swapParkedInventory(player);
    addItemToInventory(player, LootDrop::platinum, pack.quantity);
    addItemToInventory(player, LootDrop::gold, pack.bonusQuantity);
    if (pack.bonus == StoreBonus::starterPack) {
        for (const ShopItem item : tuning.purchasedItemsVars.starterPackItems) {
            const StorePriceEntry& goods = tuning.storePrices[goodsKeyOf(item, tuning)];
            if (!chestTierOf(item)) {
                applyConsumable(player, goods, tuning);
            } else if (grant.chestItems.empty()) {
                // Once a chest has given an item, further chests in the pack are passed over.
                grant.chestItems = openChests(player, goods, recipes, tuning);
            }
        }
    }
    swapParkedInventory(player);
    return grant;
}

}  // namespace model
