/*
 * Describes sales and purchases as Trade values and carries them out. saleOf and purchaseOf only
 * quote from the price table, and makeTrade applies a quote to the player's counters.
 */
#include "model/backpack/trade.h"

#include "model/inventory_counters.h"

namespace model {

std::optional<Trade> saleOf(LootDrop counter, const PurchasedItemsVars& prices) {
    if (counter != LootDrop::platinum && !isMaterial(counter)) {
        return std::nullopt;
    }
    // The price keeps its default of 1: one unit goes out and sellPrice gold comes in.
    return Trade{.paidIn = counter, .received = LootDrop::gold, .quantity = prices.sellPrice(counter)};
}

std::optional<Trade> purchaseOf(LootDrop counter, const PurchasedItemsVars& prices) {
    if (counter == LootDrop::gold) {
        return Trade{.paidIn = LootDrop::platinum,
                     .price = prices.goldBuyPrice,
                     .received = counter,
                     .quantity = prices.goldExchangeRate};
    }
    if (isMaterial(counter)) {
        // The quantity keeps its default of 1, unlike gold, which comes in lots of
        // goldExchangeRate.
        return Trade{.paidIn = LootDrop::gold, .price = prices.buyPrice(counter), .received = counter};
    }
    return std::nullopt;
}

bool makeTrade(PlayerInfo& player, const Trade& trade, const base::Log& log) {
    // Checked before either counter moves, so a refusal leaves both as they were. Having exactly
    // the price is enough.
    if (player.inventory.count(trade.paidIn) < trade.price) {
        return false;
    }
    removeItemFromInventory(player, trade.paidIn, trade.price, log);
    addItemToInventory(player, trade.received, trade.quantity);
    return true;
}

}  // namespace model
