// The shop's catalogue and the backpack's prices.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/loot.h"

namespace model {

/// The real-money products come first, in the order in which the store is asked for them.
enum class StoreKey {
    starterpack,
    platinumone,
    platinumtwo,
    platinumthree,
    platinumfour,
    platinumfive,
    platinumten,
    platinumtwenty,
    platinumfifty,
    platinumonehundred,
    platinumChest,
    goldChest,
    bronzeChest,
    backpackSlots,
    staminaRestore,
    staminaAdd,
    gold
};
constexpr auto enumeratorNames(StoreKey) {
    return base::names("starterpack", "platinumone", "platinumtwo", "platinumthree", "platinumfour", "platinumfive",
                       "platinumten", "platinumtwenty", "platinumfifty", "platinumonehundred", "platinumChest",
                       "goldChest", "bronzeChest", "backpackSlots", "staminaRestore", "staminaAdd", "gold");
}

[[nodiscard]] constexpr bool isRealMoney(StoreKey key) {
    return key <= StoreKey::platinumonehundred;
}

/// What a row sells. Its name and the row's quantity form the row's text keys.
enum class ShopItem { platinum, platinumChest, goldChest, bronzeChest, slots, staminaRestore, staminaAdd, gold };
constexpr auto enumeratorNames(ShopItem) {
    return base::names("platinum", "platinumChest", "goldChest", "bronzeChest", "slots", "staminaRestore", "staminaAdd",
                       "gold");
}

/// Nothing for goods that are not chests.
[[nodiscard]] std::optional<ChestTier> chestTierOf(ShopItem item);

enum class StoreBonus { gold, starterPack };
constexpr auto enumeratorNames(StoreBonus) {
    return base::names("gold", "starterPack");
}

struct StorePriceEntry {
    ShopItem item = ShopItem::platinum;
    int quantity = 1;

    // Goods only.
    int price = 0;
    LootDrop currency = LootDrop::platinum;

    // Real-money products only.
    std::string priceText;  ///< Replaced by the store's localised text once the product has loaded.
    std::optional<StoreBonus> bonus;
    int bonusQuantity = 0;  ///< Gold, whatever the kind of bonus.
    std::string productId;  ///< Without the platform's word.

    bool loaded = false;  ///< The row shows only while this is set.
};

using StorePrices = EnumMap<StoreKey, StorePriceEntry>;

[[nodiscard]] StorePrices defaultStorePrices();

/// How the item in a bought chest is rolled.
struct BoughtChestVars {
    Range qualitySpread;  ///< Offsets from the number of the next dungeon.
    double betterQualityChance = 0;
    double chanceOfUpgradingLowest = 0;
    double chanceOfUpgradingMedian = 0;
};

struct PurchasedItemsVars {
    // In gold, each counter by its own key. The backpack's first tutorial needs one gold plus a sold bone to buy a
    // bone.
    int platinumSellPrice = 10;
    int stringSellPrice = 1;
    int stringBuyPrice = 2;
    int peltSellPrice = 1;
    int peltBuyPrice = 2;
    int boneSellPrice = 1;
    int boneBuyPrice = 2;
    int clothSellPrice = 1;
    int clothBuyPrice = 2;
    int ironSellPrice = 1;
    int ironBuyPrice = 2;
    int woodSellPrice = 1;
    int woodBuyPrice = 2;
    int rockSellPrice = 1;
    int rockBuyPrice = 2;

    int goldExchangeRate = 10;  ///< Gold received for `goldBuyPrice` platinum.
    int goldBuyPrice = 1;

    int continueGamePrice = 1;  ///< The defeat popup's text names this price.
    int tollSkipPrice = 2;
    Seconds tollWaitTime{240};

    int starterPackShows = 4;
    int starterPackTries = 2;
    Seconds starterPackTime{7200};
    /// One or three consumables, then a chest.
    std::vector<ShopItem> starterPackItems{ShopItem::slots, ShopItem::staminaAdd, ShopItem::staminaRestore,
                                           ShopItem::goldChest};

    EnumMap<ChestTier, BoughtChestVars> chests{{
        {.qualitySpread = {3, 5},
         .betterQualityChance = 0.3,
         .chanceOfUpgradingLowest = 0.7,
         .chanceOfUpgradingMedian = 0.8},
        {.qualitySpread = {1, 3},
         .betterQualityChance = 0.25,
         .chanceOfUpgradingLowest = 0.5,
         .chanceOfUpgradingMedian = 0.6},
        {.qualitySpread = {-1, 2}},
    }};
    bool bronzeChestItemsAreCrafted = false;

    /// Gold received for one platinum or one unit of a material; 0 for what cannot be sold.
    [[nodiscard]] int sellPrice(LootDrop counter) const;
    /// Gold paid for one unit of a material; 0 for what the backpack does not sell.
    [[nodiscard]] int buyPrice(LootDrop counter) const;
};

}  // namespace model
