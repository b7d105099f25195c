/*
 * Connects a catalogue of real-money products to the store: it starts the store, keeps prices,
 * requests purchases and delivers them. Initialize fills the catalogue and the cached prices, and
 * the store's OnInitialized callback then marks the shop ready and refreshes the prices. A
 * purchase request only asks the store; the goods are handed out when the store calls
 * ProcessPurchase, which reaches the signal listeners through GrantOnce and answers Complete only
 * after a successful flush. The catalogue index ties together the products, their prices and the
 * stored price keys.
 */
#include "services/QuarnEngineIAP.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Format.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineConfiguration.h"

namespace vallum {
namespace {

// Holds one receipt, that of the latest grant; each new grant overwrites it.
constexpr std::string_view kGrantedReceiptKey = "quarnEngine_IapGrantedReceipt";

// CacheKey("Price", 2) gives "quarnEngine_IapPrice_2". The index is the place in the catalogue, so
// reordering the products makes the cached prices belong to others until the store's prices
// arrive.
std::string CacheKey(std::string_view kind, int index) {
    return fmt::format("quarnEngine_Iap{}_{}", kind, index);
}

}  // namespace

void QuarnEngineIAP::Initialize(QuarnEngine* engine, QuarnEngineIAPConfiguration* configuration) {
    // A second call while the store is starting or ready changes nothing. After a failure the
    // status is ERROR, so another call may try again.
    if (IsInitialized() || status() == ComponentStatus::INITIALIZING) return;
    pendingProducts.clear();
    BeginInitializing(engine, configuration->debugIAP);
    catalogue_.clear();
    for (int i = 0; i < configuration->nameIAP.Count(); ++i) {
        catalogue_.push_back({configuration->nameIAP[i], configuration->skuIAP[i], configuration->productTypes[i]});
    }
    // Must follow the filling of the catalogue, as it sizes the price list to match. PriceAt then
    // has an entry for each product even before the store answers.
    SetDefaultPrices();
    Log::Info("[IAP] Initializing...");
    InitializeStorePurchasing();
}

void QuarnEngineIAP::InitializeStorePurchasing() {
    if (IsInitialized()) return Log::Info("[IAP] Initialized");
    PostProgress("Starting the store");
    Store::Get().Initialize(CreateBuilder(), *this, Life());
}

// The store gets each product once, while catalogue_ keeps repeated entries so that its indices
// still match the configuration.
List<ProductDefinition> QuarnEngineIAP::CreateBuilder() const {
    Log::Info("[IAP] Creating Builder");
    List<ProductDefinition> distinct;
    for (const ProductDefinition& product : catalogue_) {
        if (!distinct.Contains(product)) distinct.push_back(product);
    }
    return distinct;
}

void QuarnEngineIAP::OnInitialized() {
    quarnEngine->PostDebugInfo("OnInitialized: PASS");
    // Must come before SetPrices, which returns without doing anything until this flag is set.
    storeIsReady_ = true;
    SetPrices();
    SetStatus(ComponentStatus::INITIALIZED);
}

void QuarnEngineIAP::OnInitializeFailed(const std::string& reason) {
    quarnEngine->PostDebugInfo("OnInitializeFailed InitializationFailureReason:" + reason);
    SetStatus(ComponentStatus::ERROR);
}

void QuarnEngineIAP::OnInitializeFailed(const std::string& reason, const std::string& message) {
    const std::string line = fmt::format("IAP FAIL. reason: {} \n {}", reason, message);
    Log::Info(line);
    quarnEngine->PostDebugError(line);
}

// The catalogue and its prices.

const ProductDefinition* QuarnEngineIAP::FindByName(const std::string& IAPName) const {
    const auto found = std::ranges::find(catalogue_, IAPName, &ProductDefinition::id);
    return found == catalogue_.end() ? nullptr : &*found;
}

int QuarnEngineIAP::GetIAPIndexByName(const std::string& IAPName) const {
    const ProductDefinition* product = FindByName(IAPName);
    // FindByName points into catalogue_, so the subtraction gives the index. An unknown name gives
    // the last index, which is -1 for an empty catalogue; GetSkuByName tests for that case first.
    return product ? static_cast<int>(product - catalogue_.data()) : catalogue_.Count() - 1;
}

std::string QuarnEngineIAP::GetSkuByName(const std::string& IAPName) const {
    return catalogue_.empty() ? "" : catalogue_[GetIAPIndexByName(IAPName)].storeId;
}

std::optional<SubscriptionInfo> QuarnEngineIAP::GetSubscriptionInfo(const std::string& IAPName) const {
    const ProductDefinition* product = FindByName(IAPName);
    return product && IsInitialized() ? Store::Get().Subscription(product->storeId) : std::nullopt;
}

void QuarnEngineIAP::SetDefaultPrices() {
    PostProgress("Setting the cached prices");
    prices_.assign(catalogue_.size(), {});
    for (int i = 0; i < prices_.Count(); ++i) {
        // A product without a cached price text keeps the defaults of Price, and an amount that
        // cannot be parsed becomes 0.
        if (!Prefs::HasKey(CacheKey("Price", i))) continue;
        prices_[i] = {Prefs::GetString(CacheKey("Currency", i)), Prefs::GetString(CacheKey("Price", i)),
                      TryParseDouble(Prefs::GetString(CacheKey("Dec", i))).value_or(0),
                      Prefs::GetString(CacheKey("Symb", i))};
    }
}

void QuarnEngineIAP::SetPrices() {
    if (!IsInitialized()) return;
    PostProgress("Setting the store's prices");
    for (int i = 0; i < catalogue_.Count(); ++i) {
        const std::optional<Product> product = Store::Get().FindProduct(catalogue_[i].storeId);
        // A product that the store does not know keeps its cached or default price.
        if (!product) continue;
        const Price& price = prices_[i] = {product->isoCurrencyCode, product->localizedPriceString,
                                           product->localizedPrice, product->isoCurrencyCode};
        Prefs::SetString(CacheKey("Currency", i), price.currency);
        Prefs::SetString(CacheKey("Price", i), price.text);
        Prefs::SetString(CacheKey("Dec", i), ToText(price.amount));
        Prefs::SetString(CacheKey("Symb", i), price.symbol);
    }
    Prefs::Flush();
}

// Buying.

void QuarnEngineIAP::Refuse(std::string_view reason) const {
    Log::Info("[IAP] FAIL. {}", reason);
    if (quarnEngine) quarnEngine->PostDebugError(fmt::format("FAIL. {}", reason));
}

void QuarnEngineIAP::PurchaseByName(const std::string& IAPName) {
    const ProductDefinition* product = FindByName(IAPName);
    // Looked up here first because GetIAPIndexByName turns an unknown name into the last product,
    // which the player would then be asked to pay for.
    if (!product) return Refuse(fmt::format("The catalogue has no product named '{}'.", IAPName));
    if (product->type == ProductType::Subscription) return BuySubscription(product->storeId);
    PurchaseIAP(GetIAPIndexByName(IAPName));
}

void QuarnEngineIAP::PurchaseIAP(int skuIndex) {
    Log::Info("[IAP] Purchasing... {}", skuIndex);
    PurchaseIAP(catalogue_.HasIndex(skuIndex) ? catalogue_[skuIndex].storeId : "");
}

void QuarnEngineIAP::BuySubscription(const std::string& productId) {
    Log::Info("[IAP] Subscribing... {}", productId);
    PurchaseIAP(productId);
}

void QuarnEngineIAP::PurchaseIAP(const std::string& productId) {
    if (!IsInitialized()) return Refuse("Not initialized.");
    const std::optional<Product> product = Store::Get().FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        return Refuse("Not purchasing product, either is not found or is not available for purchase");
    }
    Log::Info("[IAP] Purchasing product asychronously: '{}'", product->definition.id);
    // This only starts the purchase. The result comes back through ProcessPurchase or
    // OnPurchaseFailed.
    Store::Get().Purchase(productId);
}

void QuarnEngineIAP::OnPurchaseFailed(const ProductDefinition& product, const std::string& reason) {
    const std::string line =
        fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeId, reason);
    Log::Info("[IAP] {}", line);
    quarnEngine->PostDebugInfo(line);
}

void QuarnEngineIAP::RestoreTransactions() {
    Log::Info("[QuarnEngineIAP] RestoreTransactions...");
    const auto finish = [this](bool restored) {
        if (restored) return Log::Info("[QuarnEngineIAP] All transacctions were restored");
        Log::Info("[QuarnEngineIAP] None transaction restored");
        isRestoringSubscription = false;
        onRestoreSubscription.Dispatch("");
    };
    // Set before the call because finish may run at once, as it does when the store is not ready,
    // and clears the flag on failure. After a success SubscriptionBought clears it.
    isRestoringSubscription = true;
    IsInitialized() ? Store::Get().RestoreTransactions({this, finish}) : finish(false);
}

// Delivering.

PurchaseProcessingResult QuarnEngineIAP::ProcessPurchase(const ProductDefinition& product) {
    // The search runs from the end, so if two entries share a store id the later one is taken. An
    // index of -1 means that no entry matched.
    int index = catalogue_.Count() - 1;
    while (index >= 0 && catalogue_[index].storeId != product.storeId) --index;
    if (index < 0) {
        Log::Error("[IAP] The purchase of the unknown product '{}' stays unconfirmed", product.storeId);
        return PurchaseProcessingResult::Pending;
    }

    const std::string receipt = Store::Get().PendingReceipt(product.storeId);
    // An empty receipt does not count as granted, whatever is stored.
    const bool alreadyGranted = !receipt.empty() && receipt == Prefs::GetString(kGrantedReceiptKey);
    const bool isSubscription = catalogue_[index].type == ProductType::Subscription;
    const auto give = [&] { return isSubscription ? SubscriptionBought(catalogue_[index].id) : ConsumeIAP(index); };
    // A receipt that was already granted skips the goods but still goes through the flush. If the
    // flush fails the purchase stays pending, and when the store delivers it again the remembered
    // receipt prevents a second grant.
    if (alreadyGranted || GrantOnce(index, give)) {
        return Prefs::Flush() ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
    }
    // A product may wait more than once, one entry for each undelivered purchase: two purchases of
    // product 3 queue 3 and 3. A subscription is queued only once.
    if (!isSubscription || !pendingProducts.Contains(index)) pendingProducts.push_back(index);
    return PurchaseProcessingResult::Pending;
}

bool QuarnEngineIAP::GrantOnce(int index, const std::function<bool()>& give) {
    // Held until the method returns, so that the goods from give and the receipt below are not
    // flushed apart. The caller flushes afterwards.
    const Prefs::FlushHold hold;
    if (!give()) return false;
    Prefs::SetString(kGrantedReceiptKey, Store::Get().PendingReceipt(catalogue_[index].storeId));
    return true;
}

bool QuarnEngineIAP::SubscriptionBought(const std::string& subscriptionId) {
    Log::Info("[QuarnEngineIAP] isRestoringSubscription: {}", TrueOrFalse(isRestoringSubscription));
    PostProgress("Subscription bought: " + subscriptionId);
    // Reads and clears the restore flag in one step, so one delivery at most is announced as
    // restored for each time the flag is set.
    auto& signal = std::exchange(isRestoringSubscription, false) ? onRestoreSubscription : onSubscribe;
    if (!signal.HasListeners()) return false;
    signal.Dispatch(subscriptionId);
    return true;
}

bool QuarnEngineIAP::ConsumeIAP(int productIndex) {
    if (!onIAPConsumed.HasListeners()) return false;
    PostProgress(fmt::format("Consuming product {}", productIndex));
    // Reset before the dispatch, because a listener may call LeavePending during it. A value left
    // from an earlier purchase would keep this one pending too.
    leftPending_ = false;
    onIAPConsumed.Dispatch(productIndex);
    return !leftPending_;
}

void QuarnEngineIAP::ConfirmPendingPurchase(int index) {
    const std::string& storeId = catalogue_[index].storeId;
    // The flush must succeed before the store is told, otherwise a confirmed purchase could be
    // missing from the disk. The index is not checked, so the caller must pass a valid one.
    if (Store::Get().FindProduct(storeId) && Prefs::Flush()) Store::Get().ConfirmPendingPurchase(storeId);
}

}  // namespace vallum
