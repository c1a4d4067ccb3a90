// What the player sees of slots, stamina and gold as they are bought or come out of the starter pack.
#pragma once

#include "kit/status_bar.h"
#include "model/player_info.h"
#include "screens/shop/vocabulary.h"

namespace shop {

/// Slots and gold burst out of `icon` unit by unit; stamina twinkles from there to the status bar, across `layer`,
/// which lies in content coordinates. Returns when the next thing may happen.
Millis playGoodsEffect(GameUi& ui, Group& layer, Group& icon, const StorePriceEntry& goods);

[[nodiscard]] constexpr bool isStamina(ShopItem item) {
    return item == ShopItem::staminaRestore || item == ShopItem::staminaAdd;
}

[[nodiscard]] inline kit::StatusBar::StaminaFigures staminaFiguresOf(const model::PlayerInfo& player) {
    return {player.stamina, player.staminaMax};
}

}  // namespace shop
