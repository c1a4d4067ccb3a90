// The icons of what the shop sells and of what it costs.
#pragma once

#include "kit/element_icon.h"
#include "screens/shop/vocabulary.h"

namespace shop {

using kit::ElementIcon;
using kit::SlotStyle;

[[nodiscard]] kit::ElementIconSpec sellingIconSpec(ShopItem item);

/// The goods or the platinum of an entry, with their amount.
Ref<ElementIcon> buildSellingIcon(GameUi& ui, Group& parent, const StorePriceEntry& entry, Vec2 position);

/// A pack's bonus gold, as "+5".
Ref<ElementIcon> buildBonusIcon(GameUi& ui, Group& parent, const StorePriceEntry& pack, Vec2 position);

/// In the store's money for a product, in platinum or gold for goods.
Ref<ElementIcon> buildPriceIcon(GameUi& ui, Group& parent, const StorePriceEntry& entry, Vec2 position,
                                SlotStyle style = SlotStyle::price);

/// The goods row that sells the item.
[[nodiscard]] const StorePriceEntry& goodsOf(const GameUi& ui, ShopItem item);

}  // namespace shop
