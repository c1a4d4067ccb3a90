/*
 * Runs the item shop as a scene that shows either the goods or the platinum packs. Goods need only
 * the list, while platinum goes through a `StorePoll`, which gets this scene as its `StoreFront`.
 * A pressed row locks the buttons and leads to the poll for real money or to a purchase dialog
 * otherwise, and the dialog's hooks report back here. `storeButtonsHeld_` keeps the buttons locked
 * while the goods give way to the platinum list.
 */
#include "screens/shop/item_store_scene.h"

#include "engine/scheduler.h"
#include "model/purchases.h"
#include "screens/shop/chest_purchase.h"
#include "screens/shop/consumable_purchase.h"

namespace shop {
namespace {

constexpr Millis pauseBetweenLists = 100ms;
constexpr Millis pauseBeforeLeaving = 500ms;

kit::MenuSceneOptions frameOptions(const GameUi& ui, bool comeBackToGame) {
    kit::MenuSceneOptions options{.title = ui.texts["storeMain"], .topButtons = {.back = kit::scenes::storeA}};
    if (comeBackToGame) {
        options.topButtons = {.back = kit::Destination(kit::scenes::enterDungeon, {.comeBackToGame = true}),
                              .backChange = kit::Change::backToGame};
        options.keepsPreviousScene = true;
    }
    return options;
}

}  // namespace

ItemStoreScene::ItemStoreScene(GameUi& context, StoreAccess& storeAccess, const kit::ItemStoreParams& params)
    : MenuScene(context, frameOptions(context, params.comeBackToGame)),
      storeAccess_(storeAccess),
      params_(params),
      list_(view().add<ShopList>(ui, [this](StoreKey key) { buyStoreItem(key); })) {
    // Nothing can be pressed until rows have arrived; for the goods, `onWillShow` passes the
    // unlocking along as the arrival action.
    disableStoreButtons();
}

void ItemStoreScene::onWillShow() {
    if (params_.itemsToLoad == kit::ShopList::currency) {
        startStoreService();
    } else {
        list_->loadShopList(kit::ShopList::items);
        list_->showShopRows([this] { enableStoreButtons(); });
    }
}

void ItemStoreScene::onWillHide() {
    disableStoreButtons();
    poll_.reset();
    // Coins and sparkles that are still in the air would hang above the next screen.
    overlay().scope().cancelAll();
    overlay().removeChildren();
    // The battle beneath keeps its own.
    if (!params_.comeBackToGame) {
        ui.scheduler.cancelAllTransitions();
    }
}

void ItemStoreScene::showPlatinumRows(Action onArrived) {
    list_->loadShopList(kit::ShopList::currency);
    list_->showShopRows(std::move(onArrived));
}

void ItemStoreScene::buyStoreItem(StoreKey key) {
    const StorePriceEntry& entry = ui.tuning.storePrices[key];
    ui.log.line("{} {} is being bought {}", entry.quantity, nameOf(entry.item), entry.productId);
    disableStoreButtons();
    if (isRealMoney(key)) {
        // Rows for real money are loaded only by `showPlatinumRows`, which the poll reaches
        // through `StoreFront`, so `poll_` is set by now. The buttons are left locked on return.
        poll_->startRealMoneyPurchase(key);
        return;
    }
    const PurchaseHooks hooks{.onCharged = [this] { updatePlayerInfoBar(); },
                              .onWantsPlatinum = [this] { switchToPlatinumList(); },
                              .onClosed = [this, key] { afterPurchase(key); }};
    if (chestTierOf(entry.item)) {
        overlay().add<ChestPurchase>(ui, entry, hooks);
    } else {
        overlay().add<ConsumablePurchase>(ui, entry, hooks);
    }
}

void ItemStoreScene::afterPurchase(StoreKey key) {
    // While the buttons are held, the goods are already sliding out for the platinum list.
    // `enableStoreButtons` then does nothing, and the early return keeps the rows from being sent
    // out a second time.
    if (storeButtonsHeld_ || model::isForSale(ui.playerInfo, ui.tuning.storePrices[key])) {
        enableStoreButtons();
        return;
    }
    // The row is sold out for good, and goes.
    scope().after(list_->slideShopRowsOut() + pauseBetweenLists, [this] {
        list_->loadShopList(kit::ShopList::items);
        list_->showShopRows([this] { enableStoreButtons(); });
    });
}

void ItemStoreScene::leave(bool retry) {
    // By timers, since leaving ends the poll that asks for it.
    if (params_.comeBackToGame) {
        scope().after(0ms, [this] {
            ui.gotoScene(kit::scenes::enterDungeon, kit::Change::backToGame, {.comeBackToGame = true});
        });
    } else {
        scope().after(pauseBeforeLeaving, [this, retry] {
            ui.gotoScene(kit::scenes::storeA, kit::Change::back, {.reloadCurrencyStore = retry});
        });
    }
}

void ItemStoreScene::setInputEnabled(bool enabled) {
    // The hold blocks locking as well as unlocking: until `releaseStoreButtons` clears it, both
    // leave the buttons as they are.
    if (!storeButtonsHeld_) {
        list_->setEnabled(enabled);
        topButtons().setEnabled(enabled);
    }
}

void ItemStoreScene::switchToPlatinumList() {
    // Set at once and not in the timer, because the dialog's `onClosed` can arrive before the rows
    // have gone, and `afterPurchase` must find the hold in place.
    storeButtonsHeld_ = true;
    scope().after(list_->slideShopRowsOut() + pauseBetweenLists, [this] { startStoreService(); });
}

void ItemStoreScene::startStoreService() {
    // `emplace` destroys a poll that is still there before it builds the new one.
    poll_.emplace(ui, storeAccess_, static_cast<StoreFront&>(*this), overlay());
}

}  // namespace shop
