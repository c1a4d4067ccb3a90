// Turns the states of the purchase service into the popups and effects of the platinum list.
#pragma once

#include "engine/scope.h"
#include "kit/popup.h"
#include "kit/status_bar.h"
#include "screens/shop/store_access.h"

namespace shop {

/// What the poll needs of the item shop.
class StoreFront {
public:
    virtual void disableStoreButtons() = 0;
    virtual void enableStoreButtons() = 0;
    /// Ends a hold, under which the two above do nothing.
    virtual void releaseStoreButtons() = 0;
    /// Builds the platinum rows and slides them in.
    virtual void showPlatinumRows(Action onArrived) = 0;
    virtual void moveFirstRowToEnd() = 0;
    virtual void buyStoreItem(StoreKey key) = 0;
    virtual void updatePlayerInfoBar() = 0;
    /// Until reset, the status bar's meter shows these figures in place of the record's.
    virtual void showStamina(std::optional<kit::StatusBar::StaminaFigures> figures) = 0;
    /// Gives up on a store that does not work.
    virtual void leave(bool retry) = 0;

protected:
    ~StoreFront() = default;
};

/// Starts the service as it is made. It deals with one state at a time, and the shop is locked for as long as that
/// takes; the next state waits in the service.
class StorePoll {
public:
    StorePoll(GameUi& ui, StoreAccess& storeAccess, StoreFront& shop, Group& overlay);

    void startRealMoneyPurchase(StoreKey product);

private:
    void pollStoreState();
    void handle(const StoreAction& action);
    /// The state has been dealt with, and the shop is the player's again.
    void settle();

    Ref<kit::Popup> open(kit::PopupOptions options);
    void showWait(const char* key);
    void showMessage(const char* key);
    void showStoreFailure(PurchaseState state);
    void greetWithOffer();
    void showGrant(const StoreAction& purchase);

    GameUi& ui_;
    StoreAccess& storeAccess_;
    StoreFront& shop_;
    Group& overlay_;
    engine::Scope scope_;
    Ref<kit::Popup> storeWaitPopup_;
    bool busy_ = false;
    /// Whether the starter pack's row still stands first.
    bool offerLeadsList_ = false;
};

}  // namespace shop
