// An in-app purchase service that sells the game's products and takes no money.
#pragma once

#include <map>

#include "host/local/answer_queue.h"
#include "platform/files.h"
#include "platform/store.h"

namespace host {

/// Like a real store it remembers across runs: transaction identifiers never repeat, and a purchase that the game has
/// not finished is delivered again at every start.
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

    LocalStore(const platform::Clock& clock, platform::Files& files);

    void poll() { answers_.poll(); }

    /// Sends the game a new transaction, as the store does for a refund.
    void report(std::optional<platform::TransactionState> state, const std::string& productIdentifier);
    /// Sends this very one, as the store does when it repeats itself.
    void deliver(const platform::Transaction& transaction);

    void start(const std::string& storeName, TransactionListener listener) override;
    [[nodiscard]] bool isActive() const override { return active; }
    [[nodiscard]] bool canLoadProducts() const override { return loadsProducts; }
    [[nodiscard]] bool canMakePurchases() const override { return makesPurchases; }
    void loadProducts(const std::vector<std::string>& identifiers, ProductListener listener) override;
    void purchase(const std::string& identifier) override;
    void consume(const std::string& identifier) override;
    void finish(const platform::Transaction& transaction) override;

private:
    [[nodiscard]] platform::ProductAnswer describe(const std::vector<std::string>& identifiers) const;
    [[nodiscard]] platform::Transaction transaction(int number, std::optional<platform::TransactionState> state,
                                                    const std::string& productIdentifier) const;
    void readLedger();
    void writeLedger();

    const platform::Clock& clock_;
    platform::Files& files_;
    AnswerQueue answers_;
    TransactionListener listener_;
    int lastTransaction_ = 0;
    /// The products of paid purchases, by transaction number.
    std::map<int, std::string> unfinished_;
};

}  // namespace host
