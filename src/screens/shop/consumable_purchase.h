// Buying backpack slots, stamina or gold.
#pragma once

#include "screens/shop/purchase_dialog.h"

namespace shop {

/// The goods are applied, charged and saved in one step, when their effect has played.
class ConsumablePurchase : public PurchaseDialog {
public:
    ConsumablePurchase(Group& parent, GameUi& context, const StorePriceEntry& goods, PurchaseHooks hooks);

private:
    void buy(const Offer& offer) override;
    void finish(const StorePriceEntry& goods);
};

}  // namespace shop
