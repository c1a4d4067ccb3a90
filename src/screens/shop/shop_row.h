// What is painted on one plank of the item shop.
#pragma once

#include "kit/label.h"
#include "screens/shop/vocabulary.h"

namespace shop {

/// Adds the icons and texts of the entry to a row whose origin is the middle of its plank.
void buildShopRow(GameUi& ui, Group& row, const StorePriceEntry& entry);

/// Keeps the label showing the time left of the starter pack's offer.
void showOfferCountdown(GameUi& ui, kit::Label& label);

}  // namespace shop
