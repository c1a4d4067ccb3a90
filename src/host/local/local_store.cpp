#include "host/local/local_store.h"

#include <fmt/core.h>

namespace host {

using platform::TransactionState;

LocalStore::LocalStore(const platform::Clock& clock)
    : listings{{"starterpack", {"Starter Pack", "$4.99"}},   {"platinumone", {"1 Platinum", "$0.99"}},
               {"platinumtwo", {"2 Platinum", "$1.99"}},     {"platinumthree", {"3 Platinum", "$2.99"}},
               {"platinumfour", {"4 Platinum", "$3.99"}},    {"platinumfive", {"5 Platinum", "$4.99"}},
               {"platinumten", {"10 Platinum", "$9.99"}},    {"platinumtwenty", {"20 Platinum", "$19.99"}},
               {"platinumfifty", {"50 Platinum", "$49.99"}}, {"platinumonehundred", {"100 Platinum", "$99.99"}}},
      clock_(clock),
      answers_(clock) {}

void LocalStore::report(std::optional<TransactionState> state, const std::string& productIdentifier) {
    const int number = ++lastTransaction_;
    const platform::Transaction transaction{.state = state,
                                            .productIdentifier = productIdentifier,
                                            .receipt = fmt::format("receipt-{}", number),
                                            .signature = fmt::format("signature-{}", number),
                                            .identifier = fmt::format("transaction-{}", number),
                                            .date = std::to_string(clock_.now())};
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
}

void LocalStore::loadProducts(const std::vector<std::string>& identifiers, ProductListener listener) {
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

platform::ProductAnswer LocalStore::describe(const std::vector<std::string>& identifiers) const {
    platform::ProductAnswer answer;
    if (behaviour.failing) {
        answer.error = {.type = "unavailable", .text = "The store cannot be reached"};
        return answer;
    }
    for (const std::string& identifier : identifiers) {
        const auto listing = listings.find(identifier.substr(identifier.rfind('.') + 1));
        if (listing == listings.end()) {
            answer.invalidProducts.push_back(identifier);
        } else {
            answer.products.push_back({listing->second.title, identifier, listing->second.price});
        }
    }
    return answer;
}

}  // namespace host
