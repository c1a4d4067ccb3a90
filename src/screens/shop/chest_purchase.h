// Buying chests: one, or five for the price of four.
#pragma once

#include "screens/shop/purchase_dialog.h"

namespace shop {

/// The items and the charge are saved together, before the first chest is revealed.
class ChestPurchase : public PurchaseDialog {
public:
    ChestPurchase(Group& parent, GameUi& context, const StorePriceEntry& chest, PurchaseHooks hooks);

private:
    void buy(const Offer& offer) override;
    void rollAndReveal(const StorePriceEntry& order);
};

}  // namespace shop
