// Selling and buying currencies and materials in the backpack, one unit at a time.
#pragma once

#include <optional>

#include "base/log.h"
#include "model/player_info.h"
#include "model/store_prices.h"

namespace model {

struct Trade {
    LootDrop paidIn = LootDrop::gold;
    int price = 1;
    LootDrop received = LootDrop::gold;
    int quantity = 1;
};

/// Nothing for gold and recipes, which cannot be sold.
[[nodiscard]] std::optional<Trade> saleOf(LootDrop counter, const PurchasedItemsVars& prices);

/// Nothing for platinum and recipes, which only the shop has.
[[nodiscard]] std::optional<Trade> purchaseOf(LootDrop counter, const PurchasedItemsVars& prices);

/// False, and no change, if the player cannot pay.
bool makeTrade(PlayerInfo& player, const Trade& trade, const base::Log& log);

}  // namespace model
