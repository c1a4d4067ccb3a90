/*
 * Takes the purchase service's states one at a time and answers each with a popup, the platinum
 * rows or a show of the goods. A frame task polls for the next state unless `busy_` is set, and
 * `handle` picks the response. `settle` ends most responses by clearing `busy_` and enabling the
 * buttons, while a waiting popup clears the flag at once. That popup is taken down before the next
 * state is handled.
 */
#include "screens/shop/store_poll.h"

#include "kit/game_ui.h"
#include "model/starter_pack.h"
#include "screens/shop/coin_flight.h"
#include "screens/shop/starter_pack_popup.h"
#include "screens/shop/starter_pack_show.h"

namespace shop {
namespace {

using kit::PopupStyle;

constexpr double popupDrop = 50;

}  // namespace

StorePoll::StorePoll(GameUi& ui, StoreAccess& storeAccess, StoreFront& shop, Group& overlay)
    : ui_(ui), storeAccess_(storeAccess), shop_(shop), overlay_(overlay), scope_(ui.scheduler) {
    // Started before the polling, so the first state a frame finds is `fetching`.
    storeAccess_.initStoreAccess();
    scope_.onFrame([this] { pollStoreState(); });
}

void StorePoll::startRealMoneyPurchase(StoreKey product) {
    storeAccess_.purchaseStoreItem(product);
    // The offer popup leaves `busy_` set when it is accepted, as only its cancel button settles.
    // Clearing it here lets the next frame take `completingPurchase`.
    busy_ = false;
}

void StorePoll::pollStoreState() {
    if (busy_) {
        return;
    }
    std::optional<StoreAction> action = storeAccess_.takeAction();
    if (!action) {
        return;
    }
    // Set before the waiting popup goes, so no other state is taken during the delay below.
    busy_ = true;
    if (storeWaitPopup_) {
        // The action is copied into the task, because the local one is gone by the time the popup
        // has left.
        scope_.after(storeWaitPopup_->cancelPopUpNotice(), [this, action] { handle(*action); });
    } else {
        handle(*action);
    }
}

void StorePoll::handle(const StoreAction& action) {
    shop_.releaseStoreButtons();
    // The buttons are off for every state, waiting ones included, and come back through `settle`.
    shop_.disableStoreButtons();
    switch (action.state) {
        case PurchaseState::fetching:
            showWait("loadItems");
            break;
        case PurchaseState::initialized:
            // The pack has a row only while its offer runs.
            offerLeadsList_ = isStarterPackLive(ui_.playerInfo, ui_.now(), ui_.tuning);
            // Has to be set before the rows are shown, as it decides whether the pack gets one.
            // `offerLeadsList_` keeps the same answer for `showGrant`.
            ui_.tuning.storePrices[StoreKey::starterpack].loaded = offerLeadsList_;
            shop_.showPlatinumRows([this] { greetWithOffer(); });
            break;
        case PurchaseState::errorOccurred:
        case PurchaseState::noStoreAccess:
            showStoreFailure(action.state);
            break;
        case PurchaseState::completingPurchase:
            showWait("completingPurchase");
            break;
        case PurchaseState::purchaseComplete:
            open({.popupToBuild = "platinumPurchased",
                  .style = PopupStyle::threeLines,
                  .acceptFunction = [this, action] { showGrant(action); }});
            break;
        case PurchaseState::purchaseCancelled:
            showMessage("purchaseCancelled");
            break;
        case PurchaseState::unknownError:
            showMessage("unknownError");
            break;
    }
}

void StorePoll::settle() {
    busy_ = false;
    shop_.enableStoreButtons();
}

Ref<kit::Popup> StorePoll::open(kit::PopupOptions options) {
    Ref<kit::Popup> popup = buildTutorialPopup(ui_, overlay_, std::move(options));
    popup->notice->y += popupDrop;
    return popup;
}

void StorePoll::showWait(const char* key) {
    storeWaitPopup_ = open({.popupToBuild = key, .style = PopupStyle::timerDefault, .accept = kit::AcceptKind::timer});
    // The popup stays open, but polling must go on, since only the next state can end the wait.
    busy_ = false;
}

void StorePoll::showMessage(const char* key) {
    open({.popupToBuild = key, .style = PopupStyle::threeLines, .enableButtons = [this] { settle(); }});
}

void StorePoll::showStoreFailure(PurchaseState state) {
    // Only `errorOccurred` can be retried: accepting then leaves the shop with true. With
    // `noStoreAccess` the single button leaves with false. Neither path settles, so polling stays
    // stopped.
    const bool offersRetry = state == PurchaseState::errorOccurred;
    open({.popupToBuild = offersRetry ? "errorOccurred" : "noStore",
          .style = PopupStyle::threeLines,
          .acceptButton = offersRetry ? "retry" : "ok",
          .acceptFunction = [this, offersRetry] { shop_.leave(offersRetry); },
          .hasCancelButton = offersRetry,
          .cancelFunction = [this] { shop_.leave(false); }});
    postponeUnseenStarterPack(ui_.playerInfo, ui_.now(), ui_.tuning);
}

void StorePoll::greetWithOffer() {
    // Asked again and not read from `offerLeadsList_`, because this runs as a callback of
    // `showPlatinumRows` and the offer may have ended since.
    if (!isStarterPackLive(ui_.playerInfo, ui_.now(), ui_.tuning)) {
        settle();
        return;
    }
    ui_.savePlayerInfo();
    const Ref<kit::Popup> popup = open({.popupToBuild = "starterPackPopup",
                                        .style = PopupStyle::starterPack,
                                        .acceptButton = "starterPackDescription2",
                                        .acceptFunction = [this] { shop_.buyStoreItem(StoreKey::starterpack); },
                                        .hasCancelButton = true,
                                        .cancelFunction = [this] { settle(); }});
    dressStarterPackPopup(ui_, *popup->notice);
}

void StorePoll::showGrant(const StoreAction& purchase) {
    const StorePriceEntry& pack = ui_.tuning.storePrices[purchase.grant.product];
    shop_.updatePlayerInfoBar();
    // Any other product ends with its coins, so the shop settles as soon as they have landed.
    if (pack.bonus != model::StoreBonus::starterPack) {
        flyPackCoins(ui_, overlay_, pack, [this] { settle(); });
        return;
    }
    // The purchase is captured by value, as the coins are still flying after this method has
    // returned. The goods wait for the coins, and the shop settles only after the goods.
    flyPackCoins(ui_, overlay_, pack, [this, purchase] {
        const auto showStamina = [this](auto figures) { shop_.showStamina(figures); };
        overlay_.add<StarterPackShow>(ui_, purchase.grant.chestItems, purchase.recordBefore, showStamina, [this] {
            // Reads the flag and clears it in one step, so the pack's row moves to the end once. A
            // later purchase finds false and leaves the list in order.
            if (std::exchange(offerLeadsList_, false)) {
                shop_.moveFirstRowToEnd();
            }
            settle();
        });
    });
}

}  // namespace shop
