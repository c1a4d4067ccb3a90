/*
 * Links the store's answers to the player's record and queues the results for `takeAction`. A
 * start runs from `initStoreAccess` to `endLoad`, a purchase from `purchaseStoreItem` through
 * `transactionCallback` to `endPurchase`. Without a phone store, timers give the answers instead.
 * The scope `load_` is emptied by each start, while `scope_` keeps the transaction listener and
 * the purchase timers, so payments are still taken in while the products load again.
 */
#include "screens/shop/store_access.h"

#include <algorithm>

#include "kit/menu_scene.h"
#include "model/catalogue/catalogues.h"
#include "screens/shop/goods_effects.h"
#include "screens/shop/product_identifiers.h"

namespace shop {
namespace {

using platform::SystemOs;
using platform::TransactionState;

/// Of a simulated answer, and of a refusal, which would otherwise flash past.
constexpr Millis answerDelay = 1500ms;
// Limits both the wait for the products and the wait for a purchase.
constexpr Millis timeOut = 30s;

constexpr StoreKey notSoldOnDesktops[]{StoreKey::platinumone, StoreKey::platinumthree, StoreKey::platinumfour};

bool hasStore(SystemOs os) {
    return os == SystemOs::android || os == SystemOs::iPhone;
}

// The first check that fails gives the reason, which goes only to the log. The shop sees
// `noStoreAccess` for all three.
std::optional<std::string_view> whyUnusable(const platform::Store& store) {
    if (!store.isActive()) {
        return "Store Not Active";
    }
    if (!store.canLoadProducts()) {
        return "Can't Load Products";
    }
    if (!store.canMakePurchases()) {
        return "Purchases Disabled";
    }
    return std::nullopt;
}

void loadDesktopProducts(model::StorePrices& prices) {
    for (const StoreKey key : model::allOf<StoreKey>) {
        if (isRealMoney(key)) {
            // Written both ways, so that a new start also clears the flag of the products left
            // out. Entries not sold for real money keep theirs.
            prices[key].loaded = std::ranges::count(notSoldOnDesktops, key) == 0;
        }
    }
}

// The queue must not be empty, as `front()` would then be undefined. Each caller checks this
// first.
template <class Value>
Value takeFront(std::deque<Value>& queue) {
    Value front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

StoreAccess::StoreAccess(GameUi& ui) : ui_(ui), store_(ui.services.store), scope_(ui.scheduler), load_(ui.scheduler) {
    // What an earlier run left unfinished is due as soon as the title screen has handed the record over.
    if (hasStore(ui.systemOs)) {
        // Runs each frame until `connect` cancels it, which happens in the first frame that has a
        // current scene other than the title screen.
        connectOnceLoaded_ = scope_.onFrame([this] {
            if (ui_.scenes.current() && ui_.scenes.currentName() != kit::scenes::titleScreen.name) {
                connect();
            }
        });
    }
}

void StoreAccess::initStoreAccess() {
    // Drops the timers and the guarded answer of an earlier start, so that a late one can't end
    // this start.
    load_.cancelAll();
    storeIsInitialized_ = false;
    loadStates_ = {PurchaseState::fetching};
    // A purchase under way keeps its timer and its place in `awaitingConsumption_`, so its outcome
    // can still be queued after this.
    purchaseStates_.clear();

    if (hasStore(ui_.systemOs)) {
        connect();
        checkStoreActive();
    } else if (ui_.isDesktop()) {
        load_.after(answerDelay, [this] {
            loadDesktopProducts(ui_.tuning.storePrices);
            endLoad(PurchaseState::initialized);
        });
    } else {
        load_.after(answerDelay, [this] { endLoad(PurchaseState::noStoreAccess); });
    }
}

void StoreAccess::purchaseStoreItem(StoreKey product) {
    const std::string& productId = ui_.tuning.storePrices[product].productId;
    // Queued before any answer can come, so the shop sees the wait first and the outcome second.
    purchaseStates_.push_back({PurchaseState::completingPurchase});
    ui_.log.line("Contacting store to purchase {}", productId);
    if (!hasStore(ui_.systemOs)) {
        // The capture copies the string although `productId` is a reference, so the task doesn't
        // depend on the tuning's entry staying as it is.
        scope_.after(answerDelay, [this, productId] {
            StoreAction outcome = recordPurchase({.productIdentifier = productId}, true);
            ui_.savePlayerInfo();
            endPurchase(std::move(outcome));
        });
        return;
    }
    // An earlier purchase that was never consumed must not pass for the outcome of this one.
    awaitingConsumption_.clear();
    purchaseTimer_.cancel();
    // While this timer is pending, `takePurchase` treats a payment as one the shop waits for. A
    // payment that arrives after it has fired is granted as not awaited.
    purchaseTimer_ = scope_.after(timeOut, [this] { giveUpWaiting(PurchaseState::unknownError); });
    store_.purchase(toPlatformForm(productId, ui_.systemOs));
}

std::optional<StoreAction> StoreAccess::takeAction() {
    // Load states go first. A purchase outcome that arrives during `fetching` stays queued until
    // the load has ended as `initialized`.
    if (!loadStates_.empty()) {
        return StoreAction{takeFront(loadStates_)};
    }
    if (storeIsInitialized_ && !purchaseStates_.empty()) {
        return takeFront(purchaseStates_);
    }
    return std::nullopt;
}

void StoreAccess::connect() {
    connectOnceLoaded_.cancel();
    // The listener is guarded by `scope_` and not by `load_`, as it has to outlive the start that
    // set it.
    store_.start(ui_.systemOs == SystemOs::android ? "google" : "apple",
                 scope_.guard([this](const platform::Transaction& transaction) { transactionCallback(transaction); }));
}

void StoreAccess::checkStoreActive() {
    if (const auto reason = whyUnusable(store_)) {
        ui_.log.line("{}", *reason);
        load_.after(answerDelay, [this] { endLoad(PurchaseState::noStoreAccess); });
        return;
    }
    std::vector<std::string> listOfProducts;
    for (const StoreKey key : model::allOf<StoreKey>) {
        if (isRealMoney(key)) {
            listOfProducts.push_back(toPlatformForm(ui_.tuning.storePrices[key].productId, ui_.systemOs));
        }
    }
    // The time-out takes the form of a store answer, so both end in `productCallback`. Whichever
    // comes first reaches `endLoad`, which cancels the other.
    load_.after(timeOut, [this] { productCallback({.error = {{.type = "timeOut", .text = "Timed Out"}}}); });
    store_.loadProducts(listOfProducts,
                        load_.guard([this](const platform::ProductAnswer& answer) { productCallback(answer); }));
}

void StoreAccess::productCallback(const platform::ProductAnswer& answer) {
    // After an error the prices and `loaded` flags stay as they were.
    if (answer.error) {
        ui_.log.line("{} {}", answer.error->type, answer.error->text);
        endLoad(PurchaseState::errorOccurred);
        return;
    }
    const auto entryOf = [this](const std::string& identifier) -> StorePriceEntry* {
        const auto key = findProduct(withoutPlatform(identifier, ui_.systemOs), ui_.tuning);
        // An identifier that the tuning doesn't know gives null, and both loops skip it.
        return key ? &ui_.tuning.storePrices[*key] : nullptr;
    };
    for (const platform::Product& product : answer.products) {
        StorePriceEntry* entry = entryOf(product.productIdentifier);
        if (entry && product.title.find("inactive") == std::string::npos) {
            entry->priceText = product.localizedPrice;
            entry->loaded = true;
        }
    }
    for (const std::string& identifier : answer.invalidProducts) {
        if (StorePriceEntry* entry = entryOf(identifier)) {
            entry->loaded = false;
        }
    }
    if (answer.products.empty()) {
        ui_.log.line("No Products Loaded / All Failed");
    }
    // An answer can be free of errors and still hold no products, which counts as having no store.
    endLoad(answer.products.empty() ? PurchaseState::noStoreAccess : PurchaseState::initialized);
}

void StoreAccess::endLoad(PurchaseState state) {
    // Stops the time-out, or the answer still awaited, so that one start ends only once.
    load_.cancelAll();
    storeIsInitialized_ = state == PurchaseState::initialized;
    loadStates_.push_back(state);
}

void StoreAccess::transactionCallback(const platform::Transaction& transaction) {
    // A transaction without a state is taken as `restored`, which only finishes it.
    switch (transaction.state.value_or(TransactionState::restored)) {
        case TransactionState::purchased:
            takePurchase(transaction);
            // Returns past the `finish` below, because `takePurchase` finishes a payment only once
            // it is saved.
            return;
        case TransactionState::consumed:
            takeConsumption(transaction);
            break;
        case TransactionState::refunded:
            ui_.log.line("Refunded productIdentifier {}", transaction.productIdentifier);
            break;
        case TransactionState::restored:
            break;
        case TransactionState::failed:
            ui_.log.line("Store Purchase Failed");
            // A failure is logged but reaches the shop as `purchaseCancelled`, just as a
            // cancellation does.
            [[fallthrough]];
        case TransactionState::cancelled:
            giveUpWaiting(PurchaseState::purchaseCancelled);
            break;
        case TransactionState::unknown:
            giveUpWaiting(PurchaseState::unknownError);
            break;
    }
    store_.finish(transaction);
}

void StoreAccess::takePurchase(const platform::Transaction& transaction) {
    std::optional<StoreAction> outcome;
    // A payment the store delivers again is already in the record, so `outcome` stays empty and
    // nothing is granted twice. Saving, consuming and finishing still run, as the earlier run may
    // have been cut off before them.
    if (!isPurchaseRecorded(ui_.playerInfo, transaction.identifier)) {
        outcome = recordPurchase({.productIdentifier = transaction.productIdentifier,
                                  .state = "purchased",
                                  .signature = transaction.signature,
                                  .originalReceipt = transaction.receipt,
                                  .originalIdentifier = transaction.identifier,
                                  .originalDate = transaction.date},
                                 purchaseTimer_.isPending());
    }

    // Until the grant is on the disk, the store's copy is the only proof of the payment.
    const bool saved = ui_.saveFile.savePlayerInfo(ui_.playerInfo);
    const bool consumes = saved && ui_.systemOs == SystemOs::android;
    if (consumes) {
        store_.consume(transaction.productIdentifier);
    }
    if (saved) {
        store_.finish(transaction);
    }

    // On Android the outcome waits for the consumption, with the purchase timer still running. On
    // the iPhone, or after a failed save, no consumption has been asked for, so the purchase ends
    // at once.
    if (outcome && consumes) {
        awaitingConsumption_.push_back(std::move(*outcome));
    } else if (outcome) {
        endPurchase(std::move(*outcome));
    }
}

void StoreAccess::takeConsumption(const platform::Transaction& transaction) {
    auto& purchases = ui_.playerInfo.purchases;
    // A consumption reported twice is ignored. Unconsumed purchases have an empty
    // `consumedIdentifier`, so an empty identifier would match them and must not count as a
    // repeat.
    if (std::ranges::count(purchases, transaction.identifier, &model::PurchaseRecord::consumedIdentifier) > 0 &&
        !transaction.identifier.empty()) {
        return;
    }
    // Searches from the newest purchase back: of two unconsumed records of one product, the later
    // is filled in first.
    const auto record = std::find_if(purchases.rbegin(), purchases.rend(), [&](const model::PurchaseRecord& purchase) {
        return purchase.productIdentifier == transaction.productIdentifier && purchase.consumedReceipt.empty();
    });
    if (record != purchases.rend()) {
        record->consumedReceipt = transaction.receipt;
        record->consumedIdentifier = transaction.identifier;
        record->consumedDate = transaction.date;
        ui_.savePlayerInfo();
    }
    if (!awaitingConsumption_.empty()) {
        endPurchase(takeFront(awaitingConsumption_));
    }
}

// Changes the record in memory only, so the caller has to save it afterwards, as both callers do.
StoreAction StoreAccess::recordPurchase(model::PurchaseRecord record, bool awaited) {
    const auto product = findProduct(withoutPlatform(record.productIdentifier, ui_.systemOs), ui_.tuning);
    // Added even when the product is unknown, so the payment leaves a trace although nothing is
    // granted. The lookup comes first because the record is moved away here.
    ui_.playerInfo.purchases.push_back(std::move(record));
    if (!product) {
        return {PurchaseState::unknownError};
    }

    const bool bringsGoods = ui_.tuning.storePrices[*product].bonus == model::StoreBonus::starterPack;
    StoreAction outcome{PurchaseState::purchaseComplete};
    if (awaited && bringsGoods) {
        // Must be copied before `awardStoreProduct` changes the record. The copy already lists the
        // purchase but has none of its goods.
        outcome.recordBefore = ui_.playerInfo;
    }
    model::RecipeResolver recipes{ui_.catalogues.gear, ui_.tuning, ui_.random, ui_.log};
    outcome.grant = awardStoreProduct(ui_.playerInfo, *product, recipes, ui_.tuning);
    ui_.logAnalytics(model::event::MoneySpent{*product});
    if (bringsGoods) {
        ui_.notification.checkForStaminaReminder();
    }

    // The cast gives null when no scene is current or it has no status bar of this kind, and the
    // bar is then left alone. An awaited purchase without `recordBefore` changes nothing here
    // either, since the shop updates the bar itself.
    if (auto* menu = dynamic_cast<kit::MenuScene*>(ui_.scenes.current())) {
        if (!awaited) {
            menu->statusBar().updatePlayerInfoBar();
        } else if (outcome.recordBefore) {
            menu->statusBar().shownStamina = staminaFiguresOf(*outcome.recordBefore);
        }
    }
    return outcome;
}

void StoreAccess::endPurchase(StoreAction outcome) {
    // Without this the time-out could later queue a second ending for the same purchase.
    purchaseTimer_.cancel();
    purchaseStates_.push_back(std::move(outcome));
}

/// A purchase that has been granted is complete, whatever becomes of its consumption.
void StoreAccess::giveUpWaiting(PurchaseState state) {
    // If the 30 seconds run out while Android is still consuming a granted purchase, the shop gets
    // its `purchaseComplete` and not `unknownError`.
    endPurchase(awaitingConsumption_.empty() ? StoreAction{state} : takeFront(awaitingConsumption_));
}

}  // namespace shop
