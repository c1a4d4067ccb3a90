// An in-app purchase service that sells the game's products and takes no money.
#pragma once

#include <map>

#include "host/local/answer_queue.h"
#include "platform/store.h"

namespace host {

class LocalStore final : public platform::Store {
public:
    struct Listing {
        std::string title;
        std::string price;
    };

    Behaviour behaviour;
    bool active = true;
    bool loadsProducts = true;
    bool makesPurchases = true;
    /// What is on sale, by the last word of the identifier, such as "platinumone".
    std::map<std::string, Listing> listings;
    /// How purchases end.
    std::optional<platform::TransactionState> outcome = platform::TransactionState::purchased;

    std::optional<std::string> startedAs;
    std::vector<std::string> purchases;
    std::vector<std::string> consumptions;
    std::vector<platform::Transaction> finished;

    explicit LocalStore(const platform::Clock& clock);

    void poll() { answers_.poll(); }

    /// Sends the game a transaction, as the store does for a refund or a purchase left over from an earlier run.
    void report(std::optional<platform::TransactionState> state, const std::string& productIdentifier);

    void start(const std::string& storeName, TransactionListener listener) override;
    [[nodiscard]] bool isActive() const override { return active; }
    [[nodiscard]] bool canLoadProducts() const override { return loadsProducts; }
    [[nodiscard]] bool canMakePurchases() const override { return makesPurchases; }
    void loadProducts(const std::vector<std::string>& identifiers, ProductListener listener) override;
    void purchase(const std::string& identifier) override;
    void consume(const std::string& identifier) override;
    void finish(const platform::Transaction& transaction) override { finished.push_back(transaction); }

private:
    [[nodiscard]] platform::ProductAnswer describe(const std::vector<std::string>& identifiers) const;

    const platform::Clock& clock_;
    AnswerQueue answers_;
    TransactionListener listener_;
    int lastTransaction_ = 0;
};

}  // namespace host
