/*
 * Builds the shop's default catalogue and looks up the backpack's prices. `defaultStorePrices`
 * makes its rows with one helper for real-money packs and one for goods, then adds the product
 * ids. `sellPrice` and `buyPrice` share `priceOf`, which searches a table of member pointers, so
 * the prices themselves stay plain fields that can be changed by name.
 */
#include "model/store_prices.h"

#include <algorithm>
#include <utility>

namespace model {
namespace {

constexpr std::string_view productPrefix = "com.quillfen.dunmarrow.";

// Leaves `loaded` false, so a pack stays hidden until that is set elsewhere. The kind of bonus is
// kept only when `bonusGold` is above 0.
StorePriceEntry platinumPack(int platinum, std::string priceText, int bonusGold = 0,
                             StoreBonus bonus = StoreBonus::gold) {
    return {.quantity = platinum,
            .priceText = std::move(priceText),
            .bonus = bonusGold > 0 ? std::optional(bonus) : std::nullopt,
            .bonusQuantity = bonusGold};
}

// Loaded from the start, because the price is already known here.
StorePriceEntry goods(ShopItem item, int quantity, int price, LootDrop currency = LootDrop::platinum) {
    return {.item = item, .quantity = quantity, .price = price, .currency = currency, .loaded = true};
}

using Vars = PurchasedItemsVars;

/// The keys of a material's two prices: its name followed by "SellPrice" and by "BuyPrice".
struct MaterialPrices {
    LootDrop material = LootDrop::string;
    int Vars::*sell = nullptr;
    int Vars::*buy = nullptr;
};

// A material without a row here is priced at 0 both ways.
constexpr MaterialPrices materialPrices[]{
    {LootDrop::string, &Vars::stringSellPrice, &Vars::stringBuyPrice},
    {LootDrop::pelt, &Vars::peltSellPrice, &Vars::peltBuyPrice},
    {LootDrop::bone, &Vars::boneSellPrice, &Vars::boneBuyPrice},
    {LootDrop::cloth, &Vars::clothSellPrice, &Vars::clothBuyPrice},
    {LootDrop::iron, &Vars::ironSellPrice, &Vars::ironBuyPrice},
    {LootDrop::wood, &Vars::woodSellPrice, &Vars::woodBuyPrice},
    {LootDrop::rock, &Vars::rockSellPrice, &Vars::rockBuyPrice},
};

/// 0 for a counter that has no such key.
int priceOf(const Vars& vars, LootDrop counter, int Vars::*MaterialPrices::*key) {
    // Two steps: `key` picks the sell or buy pointer of the row found, and that pointer then picks
    // the field in `vars`. Bone with the sell key reads `boneSellPrice`.
    const auto* prices = std::ranges::find(materialPrices, counter, &MaterialPrices::material);
    return prices != std::ranges::end(materialPrices) ? vars.*(prices->*key) : 0;
}

}  // namespace

std::optional<ChestTier> chestTierOf(ShopItem item) {
    switch (item) {
        case ShopItem::platinumChest:
            return ChestTier::platinum;
        case ShopItem::goldChest:
            return ChestTier::gold;
        case ShopItem::bronzeChest:
            return ChestTier::bronze;
        default:
            return std::nullopt;
    }
}

// Rows are matched to `StoreKey` by position alone, so a new key needs its row at the same place.
StorePrices defaultStorePrices() {
    // The rows' texts spell out the quantities and bonuses, and their keys are formed from them.
    StorePrices prices{{
        platinumPack(10, "$4.99", 25, StoreBonus::starterPack),
        platinumPack(1, "$0.99"),
        platinumPack(2, "$1.99"),
        platinumPack(3, "$2.99"),
        platinumPack(4, "$3.99"),
        platinumPack(5, "$4.99"),
        platinumPack(10, "$9.99", 5),
        platinumPack(20, "$19.99", 15),
        platinumPack(50, "$49.99", 45),
        platinumPack(100, "$99.99", 100),
        goods(ShopItem::platinumChest, 1, 5),
        goods(ShopItem::goldChest, 1, 3),
        goods(ShopItem::bronzeChest, 1, 8, LootDrop::gold),
        goods(ShopItem::slots, 5, 2),
        goods(ShopItem::staminaRestore, 1, 1),
        goods(ShopItem::staminaAdd, 1000, 4),
        goods(ShopItem::gold, 10, 1),
    }};
    // The id is the prefix followed by the key's name, so renaming such a key changes the product
    // that is asked for.
    for (const StoreKey key : allOf<StoreKey>) {
        if (isRealMoney(key)) {
            prices[key].productId = std::string(productPrefix).append(nameOf(key));
        }
    }
    return prices;
}

int PurchasedItemsVars::sellPrice(LootDrop counter) const {
    // Platinum can be sold but has no row in the table, so `buyPrice` gives 0 for it.
    return counter == LootDrop::platinum ? platinumSellPrice : priceOf(*this, counter, &MaterialPrices::sell);
}

int PurchasedItemsVars::buyPrice(LootDrop counter) const {
    return priceOf(*this, counter, &MaterialPrices::buy);
}

}  // namespace model
