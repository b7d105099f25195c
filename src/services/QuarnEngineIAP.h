#pragma once

#include "host/Store.h"
#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

struct QuarnEngineIAPConfiguration;

/// Real-money purchases: the catalogue with its prices, and the way of a purchase from the store to whoever grants it.
/// The store hears that a purchase is complete only once its goods are on the disk. One that nobody listens for
/// waits in `pendingProducts` for the battle scene's next start.
class QuarnEngineIAP : public AbstractQuarnEngineComponent, public StoreListener {
public:
    std::string susbcriptionRestored;
    /// With the catalogue index.
    QuarnTypedSignal<int> onIAPConsumed;
    /// With the purchase name, which is empty when a restore found nothing.
    QuarnTypedSignal<std::string> onSubscribe;
    QuarnTypedSignal<std::string> onRestoreSubscription;
    List<int> pendingProducts;

    void Initialize(QuarnEngine* engine, QuarnEngineIAPConfiguration* configuration);
    bool IsInitialized() const { return storeIsReady_; }

    void PurchaseIAP(int skuIndex);
    void PurchaseIAP(const std::string& productId);
    void BuySubscription(const std::string& productId);
    /// For products and subscriptions alike. Refuses a name that the catalogue lacks.
    void PurchaseByName(const std::string& IAPName);
    /// Runs `give`, which says whether it granted the product. The goods reach the disk together with their receipt, so
    /// that a game which dies before the store is told does not grant them a second time.
    bool GrantOnce(int index, const std::function<bool()>& give);
    /// For a listener that has no goods for the product it is being told of: the purchase then stays pending.
    void LeavePending() { leftPending_ = true; }
    /// Flushes the progress first: call it after granting the goods.
    void ConfirmPendingPurchase(int index);
    void RestoreTransactions();
    /// None when the store knows of no such subscription.
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& IAPName) const;

    /// A name that the catalogue lacks stands for its last product.
    int GetIAPIndexByName(const std::string& IAPName) const;
    std::string GetIAPNameByIndex(int index) const { return catalogue_[index].id; }
    std::string GetSkuByName(const std::string& IAPName) const;
    std::string GetPrice(int IAPIndex) const { return PriceAt(IAPIndex).text; }
    std::string GetPrice(const std::string& IAPName) const { return GetPrice(GetIAPIndexByName(IAPName)); }
    double GetPriceDec(const std::string& IAPName) const { return PriceAt(GetIAPIndexByName(IAPName)).amount; }
    std::string GetIAPPriceSymbol(const std::string& IAPName) const {
        return PriceAt(GetIAPIndexByName(IAPName)).symbol;
    }
    /// Takes the prices from the last run, and from the store.
    void SetDefaultPrices();
    void SetPrices();

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    void OnInitializeFailed(const std::string& reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const ProductDefinition& product) override;
    void OnPurchaseFailed(const ProductDefinition& product, const std::string& reason) override;

private:
    struct Price {
        std::string currency = "-";
        std::string text = "-";
        double amount = 0;
        std::string symbol = "$";
    };

    void InitializeStorePurchasing();
    List<ProductDefinition> CreateBuilder() const;
    Price PriceAt(int index) const { return prices_.empty() ? Price() : prices_[index]; }
    const ProductDefinition* FindByName(const std::string& IAPName) const;
    void Refuse(std::string_view reason) const;
    /// Both return whether anybody took the purchase.
    bool SubscriptionBought(const std::string& subscriptionId);
    bool ConsumeIAP(int productIndex);

    List<ProductDefinition> catalogue_;
    List<Price> prices_;
    bool isRestoringSubscription = false;
    bool storeIsReady_ = false;
    bool leftPending_ = false;
};

}  // namespace vallum
