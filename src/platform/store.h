// The phone's in-app purchase service.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Product {
    std::string title;
    std::string productIdentifier;
    std::string localizedPrice;
};

struct ProductAnswer {
    struct Error {
        std::string type;
        std::string text;
    };

    std::optional<Error> error;
    std::vector<Product> products;
    /// The identifiers that the store does not know.
    std::vector<std::string> invalidProducts;
};

enum class TransactionState { purchased, consumed, refunded, restored, cancelled, failed, unknown };

struct Transaction {
    std::optional<TransactionState> state;
    std::string productIdentifier;
    std::string receipt;
    std::string signature;
    std::string identifier;
    std::string date;
};

class Store {
public:
    using TransactionListener = std::function<void(const Transaction&)>;
    using ProductListener = std::function<void(const ProductAnswer&)>;

    virtual ~Store() = default;

    /// Connects to the store named "google" or "apple". Every transaction goes to the listener given last.
    virtual void start(const std::string& storeName, TransactionListener listener) = 0;

    [[nodiscard]] virtual bool isActive() const = 0;
    [[nodiscard]] virtual bool canLoadProducts() const = 0;
    [[nodiscard]] virtual bool canMakePurchases() const = 0;

    /// Answers once, or never.
    virtual void loadProducts(const std::vector<std::string>& identifiers, ProductListener listener) = 0;

    /// The outcome arrives as a transaction.
    virtual void purchase(const std::string& identifier) = 0;

    /// Android only: uses a bought product up, which arrives as a transaction in state `consumed`.
    virtual void consume(const std::string& identifier) = 0;

    /// Tells the store to stop delivering the transaction.
    virtual void finish(const Transaction& transaction) = 0;
};

}  // namespace platform
