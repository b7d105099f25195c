#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/scene/Callback.h"
#include "host/Service.h"

namespace vallum {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;
    std::string storeId;
    ProductType type = ProductType::Consumable;

    bool operator==(const ProductDefinition&) const = default;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    double localizedPrice = 0;
    /// Of a subscription: the length of a paid period, and of the free trial if the player still has one.
    int periodDays = 0;
    int trialDays = 0;
};

struct SubscriptionInfo {
    bool isSubscribed = false;
    bool isFreeTrial = false;
    /// Unix seconds.
    double expiry = 0;
};

/// What the store tells the game.
class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
    /// A purchase that is not complete comes again at every start, until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const ProductDefinition& product) = 0;
    virtual void OnPurchaseFailed(const ProductDefinition& product, const std::string& reason) = 0;

protected:
    ~StoreListener() = default;
};

/// The platform's store.
class Store : public Service<Store> {
public:
    static std::unique_ptr<Store> MakeStandIn();

    /// The game's products in catalogue order, as they are registered with the store: `assets/store.json`.
    static const List<Product>& Listing();

    /// The layer below the store. The answer is what went wrong, or empty.
    virtual void InitializeServices(const std::string& environment, Callback<const std::string&> done) = 0;
    /// The listener is told nothing once `listenerLife` has ended.
    virtual void Initialize(const List<ProductDefinition>& catalogue, StoreListener& listener,
                            Lifetime listenerLife) = 0;

    virtual std::optional<Product> FindProduct(const std::string& storeId) const = 0;
    virtual void Purchase(const std::string& storeId) = 0;
    /// Tells the oldest unconfirmed purchase of the product from every other purchase; empty if there is none.
    virtual std::string PendingReceipt(const std::string& storeId) const = 0;
    virtual void ConfirmPendingPurchase(const std::string& storeId) = 0;
    /// Delivers the running subscriptions again, and then says whether there were any.
    virtual void RestoreTransactions(Callback<bool> done) = 0;
    /// None for a product that was never bought.
    virtual std::optional<SubscriptionInfo> Subscription(const std::string& storeId) const = 0;
};

}  // namespace vallum
