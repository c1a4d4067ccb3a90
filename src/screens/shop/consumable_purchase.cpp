/*
 * Builds a popup with a single offer for slots, stamina or gold and carries the purchase through.
 * The base class calls `buy` once the offer is chosen and affordable; the payment and the goods'
 * effect then play, the popup zooms out, and only after that does `finish` change the player's
 * record.
 */
#include "screens/shop/consumable_purchase.h"

#include "kit/game_ui.h"
#include "model/purchases.h"
#include "screens/shop/goods_effects.h"

namespace shop {
namespace {

constexpr Vec2 popupSize{200, 250};
constexpr Vec2 offerSize{181, 174};
constexpr double titleFontSize = 28;
constexpr double titleTop = 12;
constexpr double iconsY = 114;

const char* titleKey(ShopItem item) {
    switch (item) {
        case ShopItem::slots:
            return "fiveBackpackSlots";
        case ShopItem::staminaRestore:
            return "restoreStamina";
        case ShopItem::staminaAdd:
            return "add300Stamina";
        default:
            return "convert10Gold";
    }
}

}  // namespace

ConsumablePurchase::ConsumablePurchase(Group& parent, GameUi& context, const StorePriceEntry& goods,
                                       PurchaseHooks hooks)
    : PurchaseDialog(parent, context, popupSize, std::move(hooks)) {
    addOffer(goods, {.title = ui.texts[titleKey(goods.item)],
                     .titleSize = titleFontSize,
                     .size = offerSize,
                     .titleTop = titleTop,
                     .iconsY = iconsY});
}

void ConsumablePurchase::buy(const Offer& offer) {
    showPayment(offer);
    const Millis effectTime = playGoodsEffect(ui, *parent(), *offer.sellingIcon, offer.order);
    // The order is captured by value at both steps, since they run after `buy` has returned and
    // its `offer` reference may be gone.
    scope().after(effectTime, [this, goods = offer.order] { zoomOutThen([this, goods] { finish(goods); }); });
}

void ConsumablePurchase::finish(const StorePriceEntry& goods) {
    // The goods go in before `charge`, which saves the record; the other way round the save would
    // miss them.
    applyConsumable(ui.playerInfo, goods, ui.tuning);
    if (isStamina(goods.item)) {
        ui.notification.checkForStaminaReminder();
    }
    charge(goods);
    close();
}

}  // namespace shop
