// The purchase service: the game's only link to the phone's store, which the desktop builds simulate.
#pragma once

#include <deque>
#include <optional>

#include "engine/scope.h"
#include "model/player_info.h"
#include "model/purchases.h"
#include "platform/store.h"
#include "screens/shop/vocabulary.h"

namespace shop {

enum class PurchaseState {
    // A start runs `fetching` and then one of the next three.
    fetching,
    initialized,
    errorOccurred,
    noStoreAccess,
    // A purchase runs `completingPurchase` and then one of the next three.
    completingPurchase,
    purchaseComplete,
    purchaseCancelled,
    unknownError,
};

struct StoreAction {
    PurchaseState state = PurchaseState::fetching;
    /// With `purchaseComplete`: what has been added to the record, and saved.
    model::Grant grant;
    /// With a grant of goods that the shop waits for: the record from before it. The status bar shows its stamina
    /// until the goods have landed on the meter.
    std::optional<model::PlayerInfo> recordBefore;
};

/// Lives for the whole run and draws nothing. A paid transaction is recorded, granted and saved once, whichever screen
/// is open, and only then handed back to the store, which goes on delivering one that a quit has cut off.
class StoreAccess {
public:
    explicit StoreAccess(GameUi& ui);

    /// Fetches the products anew, into the tuning's `storePrices`. Forgets the states not yet taken, and ignores
    /// answers to earlier starts.
    void initStoreAccess();
    /// A purchase that gets no answer in time ends as `unknownError`, and is still granted if it comes later.
    void purchaseStoreItem(StoreKey product);

    /// The oldest state not yet taken. Those of purchases wait until the products have loaded.
    [[nodiscard]] std::optional<StoreAction> takeAction();

private:
    void connect();
    void checkStoreActive();
    void productCallback(const platform::ProductAnswer& answer);
    void endLoad(PurchaseState state);

    void transactionCallback(const platform::Transaction& transaction);
    void takePurchase(const platform::Transaction& transaction);
    void takeConsumption(const platform::Transaction& transaction);
    /// A purchase that the shop waits for reaches the status bar as the shop shows it; any other reaches it at once.
    [[nodiscard]] StoreAction recordPurchase(model::PurchaseRecord record, bool awaited);
    void endPurchase(StoreAction outcome);
    void giveUpWaiting(PurchaseState state);

    GameUi& ui_;
    platform::Store& store_;
    engine::Scope scope_;
    /// Owns the timers and the listener of the latest start.
    engine::Scope load_;
    bool storeIsInitialized_ = false;
    std::deque<PurchaseState> loadStates_;
    std::deque<StoreAction> purchaseStates_;
    /// Android: outcomes of granted purchases, held back until the store has consumed them.
    std::deque<StoreAction> awaitingConsumption_;
    engine::Task purchaseTimer_;
    engine::Task connectOnceLoaded_;
};

}  // namespace shop
