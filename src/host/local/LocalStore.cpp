/*
 * Runs a purchase from start to finish with a ledger file in place of a payment service.
 * `Purchase` shows a sheet, `Sell` records the sale and `Deliver` hands it to the listener, which
 * completes it at once or later through `ConfirmPendingPurchase`. `Initialize` must come first, as
 * it provides the catalogue and the listener. A purchase that is still unconfirmed is delivered
 * again at the next successful `Initialize`, even in a later run.
 */
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "host/ServiceScreens.h"
#include "host/Store.h"
#include "host/local/StandIn.h"

namespace vallum {
namespace {

constexpr auto kLedgerFile = "store-ledger.json";
constexpr double kDay = 24 * 60 * 60;

/// A subscription runs through its trial, if any, and one paid period. Nothing renews it.
struct Term {
    double trialEnd = 0;
    double end = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Term, trialEnd, end)

struct Ledger {
    // Holds one entry for each purchase, so a product bought twice before confirmation stands here
    // twice and has two receipts.
    std::vector<std::string> unconfirmed;
    /// Of the unconfirmed purchases, by product and oldest first.
    std::map<std::string, std::vector<std::string>> receipts;
    std::map<std::string, Term> subscriptions;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ledger, unconfirmed, receipts, subscriptions)

/// A store that charges nothing. A purchase is in its ledger before the game hears of it, and until it is confirmed.
class LocalStore final : public Store {
public:
    void InitializeServices(const std::string&, Callback<const std::string&> done) override {
        StandIn::Answer("storeServices", [done](bool works) { done(works ? "" : "the services are unavailable"); });
    }

    void Initialize(const List<ProductDefinition>& catalogue, StoreListener& listener, Lifetime life) override {
        catalogue_ = catalogue;
        listener_ = &listener;
        listenerLife_ = life;
        StandIn::AnswerOnline("store", [this](bool works) {
            if (!listenerLife_.Alive()) return;
            if (!works) return listener_->OnInitializeFailed("PurchasingUnavailable");
            listener_->OnInitialized();
            // Goes over a copy, because `Deliver` can confirm a purchase and so erase it from the
            // ledger's own list.
            for (const std::string& storeId : std::vector(ledger_.unconfirmed)) Deliver(storeId);
        });
    }

    std::optional<Product> FindProduct(const std::string& storeId) const override {
        const auto definition = std::ranges::find(catalogue_, storeId, &ProductDefinition::storeId);
        if (definition == catalogue_.end()) return std::nullopt;
        const auto listed = std::ranges::find(Listing(), storeId, [](auto& entry) { return entry.definition.storeId; });
        // The listing gives the price and periods, the catalogue the definition. An unlisted
        // product still gets a result, with default values.
        Product product = listed == Listing().end() ? Product() : *listed;
        product.definition = *definition;
        // A trial is granted once for each product: its entry in the ledger stays after the
        // subscription has ended.
        if (ledger_.subscriptions.contains(storeId)) product.trialDays = 0;
        return product;
    }

    void Purchase(const std::string& storeId) override {
        // Throws for a product outside the catalogue. This must come before `selling_` is set, or
        // no later purchase would get through.
        const Product product = FindProduct(storeId).value();
        // One order at a time, from the tap on, or an impatient player would be offered a second sheet.
        if (std::exchange(selling_, true)) return;
        const auto finish = [this, product](const std::string& refusal) {
            // Cleared first, so that the listener can start another purchase from within its
            // callback.
            selling_ = false;
            refusal.empty() ? Sell(product) : Refuse(product, refusal);
        };
        StandIn::AnswerOnline("purchase", [product, finish](bool works) {
            if (!works) return finish("PurchasingUnavailable");
            ServiceScreens::showStoreSheet(product, [finish](bool buys) { finish(buys ? "" : "UserCancelled"); });
        });
    }

    std::string PendingReceipt(const std::string& storeId) const override {
        const auto found = ledger_.receipts.find(storeId);
        return found == ledger_.receipts.end() || found->second.empty() ? "" : found->second.front();
    }

    void ConfirmPendingPurchase(const std::string& storeId) override {
        const auto entry = std::ranges::find(ledger_.unconfirmed, storeId);
        if (entry == ledger_.unconfirmed.end()) return;
        ledger_.unconfirmed.erase(entry);
        // Drops the oldest receipt, the one that `PendingReceipt` gives out, to match the entry
        // just taken from `unconfirmed`.
        std::erase(ledger_.receipts[storeId], PendingReceipt(storeId));
        if (ledger_.receipts[storeId].empty()) ledger_.receipts.erase(storeId);
        StandIn::Write(kLedgerFile, ledger_);
    }

    void RestoreTransactions(Callback<bool> done) override {
        StandIn::AnswerOnline("store", [this, done](bool works) {
            bool restored = false;
            // The copy keeps the loop valid if the listener changes the ledger. Subscriptions that
            // have run out are skipped.
            for (const auto& [storeId, term] : std::map(ledger_.subscriptions)) {
                if (!works || !Subscription(storeId)->isSubscribed) continue;
                Deliver(storeId);
                restored = true;
            }
            done(restored);
        });
    }

    std::optional<SubscriptionInfo> Subscription(const std::string& storeId) const override {
        const auto found = ledger_.subscriptions.find(storeId);
        if (found == ledger_.subscriptions.end()) return std::nullopt;
        const Term& term = found->second;
        const double now = Time::DeviceUnixSeconds();
        const bool inTrial = now < term.trialEnd;
        // With a trial of 3 days and a period of 7, day 2 reports the end of the trial and day 5
        // the end of the term, on day 10.
        return SubscriptionInfo{now < term.end, inTrial, inTrial ? term.trialEnd : term.end};
    }

private:
    void Sell(const Product& product) {
        const std::string& storeId = product.definition.storeId;
        // The sale is made on a copy that replaces the ledger only once it is written. If the
        // write fails, the ledger stays as it was and the purchase is refused, so nothing is
        // delivered that the file does not hold.
        Ledger ledger = ledger_;
        if (product.definition.type == ProductType::Subscription) {
            const double trialEnd = Time::DeviceUnixSeconds() + product.trialDays * kDay;
            // The paid period starts when the trial ends, or now without one. Buying again
            // replaces the term and does not extend it.
            ledger.subscriptions[storeId] = {product.trialDays > 0 ? trialEnd : 0,
                                             trialEnd + product.periodDays * kDay};
        }
        ledger.unconfirmed.push_back(storeId);
        ledger.receipts[storeId].push_back(fmt::format("{:08x}{:08x}", std::random_device()(), std::random_device()()));
        if (!StandIn::Write(kLedgerFile, ledger)) return Refuse(product, "PaymentDeclined");
        ledger_ = ledger;
        Deliver(storeId);
    }

    void Refuse(const Product& product, const std::string& reason) const {
        if (reason != "UserCancelled") ServiceScreens::showNote("SERVICES/store_unavailable", "");
        if (listenerLife_.Alive()) listener_->OnPurchaseFailed(product.definition, reason);
    }

    void Deliver(const std::string& storeId) {
        if (!listenerLife_.Alive()) return;
        const std::optional<Product> product = FindProduct(storeId);
        Guarded([&] {
            // A product that has left the catalogue is delivered with its store id alone.
            const auto result =
                listener_->ProcessPurchase(product ? product->definition : ProductDefinition{"", storeId});
            if (result == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(storeId);
        });
    }

    Ledger ledger_ = StandIn::ReadAs<Ledger>(kLedgerFile);
    List<ProductDefinition> catalogue_;
    StoreListener* listener_ = nullptr;
    Lifetime listenerLife_;
    bool selling_ = false;
};

List<Product> ReadListing() {
    List<Product> products;
    for (const auto& entry : nlohmann::json::parse(Application::ReadAsset("store.json"))) {
        // `name` and `price` are required and throw if missing; the day counts default to 0. A
        // product with a period is a subscription.
        const std::string name = entry.at("name");
        const double price = entry.at("price");
        const int periodDays = entry.value("periodDays", 0);
        const ProductType type = periodDays > 0 ? ProductType::Subscription : ProductType::Consumable;
        products.push_back({.definition = {name, Application::Identifier() + "." + name, type},
                            .availableToPurchase = true,
                            .isoCurrencyCode = "USD",
                            .localizedPriceString = fmt::format("${:.2f}", price),
                            .localizedPrice = price,
                            .periodDays = periodDays,
                            .trialDays = entry.value("trialDays", 0)});
    }
    return products;
}

}  // namespace

const List<Product>& Store::Listing() {
    // Read on the first call and kept until the program ends. `FindProduct` relies on getting the
    // same list each time, as it compares iterators from separate calls.
    static const List<Product> listing = ReadListing();
    return listing;
}

std::unique_ptr<Store> Store::MakeStandIn() {
    return std::make_unique<LocalStore>();
}

}  // namespace vallum
