/*
 * Sells from a fixed price list and reports each purchase or consumption as a numbered transaction
 * through a timed queue. A paid purchase stays in `unfinished_` until the game calls `finish`, and
 * `start` sends it again, so it is not lost if the game stops in between. The ledger file carries
 * the last number and the unfinished purchases from run to run; it is read at construction and
 * rewritten after each new transaction and each finish.
 */
#include "host/local/local_store.h"

#include <fmt/core.h>

#include <sstream>

namespace host {
namespace {

/// The last transaction number, then a number and a product for each unfinished purchase.
constexpr const char* ledgerFile = "localStore.dat";

std::string identifierOf(int number) {
    return fmt::format("transaction-{}", number);
}

}  // namespace

using platform::TransactionState;

LocalStore::LocalStore(const platform::Clock& clock, platform::Files& files)
    : listings{{"starterpack", {"Starter Pack", "$4.99"}},   {"platinumone", {"1 Platinum", "$0.99"}},
               {"platinumtwo", {"2 Platinum", "$1.99"}},     {"platinumthree", {"3 Platinum", "$2.99"}},
               {"platinumfour", {"4 Platinum", "$3.99"}},    {"platinumfive", {"5 Platinum", "$4.99"}},
               {"platinumten", {"10 Platinum", "$9.99"}},    {"platinumtwenty", {"20 Platinum", "$19.99"}},
               {"platinumfifty", {"50 Platinum", "$49.99"}}, {"platinumonehundred", {"100 Platinum", "$99.99"}}},
      clock_(clock),
      files_(files),
      answers_(clock) {
    readLedger();
}

void LocalStore::report(std::optional<TransactionState> state, const std::string& productIdentifier) {
    const int number = ++lastTransaction_;
    // A silent store never answers, so the purchase is not recorded either; otherwise it would
    // turn up at a later start.
    if (state == TransactionState::purchased && !behaviour.silent) {
        unfinished_[number] = productIdentifier;
    }
    // Written before the delivery is queued, so quitting during the delay loses nothing. Failed
    // transactions are written too, because their numbers must not be used again.
    writeLedger();
    deliver(transaction(number, state, productIdentifier));
}

// The listener is looked up when the answer falls due, so a transaction goes to the latest one.
// With no listener it is dropped, though an unfinished purchase stays in the ledger for the next
// start.
void LocalStore::deliver(const platform::Transaction& transaction) {
    answers_.post(behaviour, [this, transaction] {
        // A copy, because the listener may start the store again.
        if (const TransactionListener listener = listener_) {
            listener(transaction);
        }
    });
}

void LocalStore::start(const std::string& storeName, TransactionListener listener) {
    startedAs = storeName;
    listener_ = std::move(listener);
    // These keep their old numbers, so the game can recognise a repeat by its identifier.
    for (const auto& [number, product] : unfinished_) {
        deliver(transaction(number, TransactionState::purchased, product));
    }
}

void LocalStore::loadProducts(const std::vector<std::string>& identifiers, ProductListener listener) {
    // The answer is composed now; later changes to `listings` or `behaviour` do not affect it.
    answers_.post(behaviour, [listener = std::move(listener), answer = describe(identifiers)] { listener(answer); });
}

void LocalStore::purchase(const std::string& identifier) {
    purchases.push_back(identifier);
    report(behaviour.failing ? TransactionState::failed : outcome, identifier);
}

void LocalStore::consume(const std::string& identifier) {
    consumptions.push_back(identifier);
    report(behaviour.failing ? TransactionState::failed : TransactionState::consumed, identifier);
}

void LocalStore::finish(const platform::Transaction& transaction) {
    finished.push_back(transaction);
    // A transaction that is unknown or already finished matches nothing here and leaves the other
    // purchases alone.
    std::erase_if(unfinished_, [&](const auto& entry) { return identifierOf(entry.first) == transaction.identifier; });
    writeLedger();
}

platform::ProductAnswer LocalStore::describe(const std::vector<std::string>& identifiers) const {
    platform::ProductAnswer answer;
    if (behaviour.failing) {
        answer.error = {.type = "unavailable", .text = "The store cannot be reached"};
        return answer;
    }
    for (const std::string& identifier : identifiers) {
        // Looks up what follows the last dot: "game.platinumone" finds "platinumone". Without a
        // dot, rfind gives npos, and adding 1 wraps to 0, so the whole identifier is used. The
        // answer still carries the full identifier.
        const auto listing = listings.find(identifier.substr(identifier.rfind('.') + 1));
        if (listing == listings.end()) {
            answer.invalidProducts.push_back(identifier);
        } else {
            answer.products.push_back({listing->second.title, identifier, listing->second.price});
        }
    }
    return answer;
}

// Everything but the date follows from the number: 7 gives "transaction-7" and "receipt-7". The
// date is that of this call, so a purchase sent again at a start carries a new one.
platform::Transaction LocalStore::transaction(int number, std::optional<TransactionState> state,
                                              const std::string& productIdentifier) const {
    return {.state = state,
            .productIdentifier = productIdentifier,
            .receipt = fmt::format("receipt-{}", number),
            .signature = fmt::format("signature-{}", number),
            .identifier = identifierOf(number),
            .date = std::to_string(clock_.now())};
}

void LocalStore::readLedger() {
    if (!files_.exists(ledgerFile)) {
        return;
    }
    std::istringstream ledger(files_.read(ledgerFile).value_or(""));
    ledger >> lastTransaction_;
    std::string product;
    // A ledger of "7", then "5 starterpack", makes 8 the next number and leaves purchase 5
    // unfinished. Reading splits at blanks, so product identifiers must not contain any.
    for (int number = 0; ledger >> number >> product;) {
        unfinished_[number] = product;
    }
}

void LocalStore::writeLedger() {
    std::string ledger = fmt::format("{}\n", lastTransaction_);
    for (const auto& [number, product] : unfinished_) {
        ledger += fmt::format("{} {}\n", number, product);
    }
    // Without the file the store still works for this run.
    std::ignore = files_.replace(ledgerFile, ledger);
}

}  // namespace host
