/*
 * Chooses and draws the two packs of the offers tab. Initialize settles the fixed offer first,
 * because the draw of the second must avoid it. The second offer and the time of its next change
 * are kept in the player's preferences, so later visits show the same pack until that time has
 * passed. The chosen indexes stay in members, from which the buttons know what to buy.
 */
#include "economy/OfferPacksController.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "economy/StoreHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

using namespace Economy;
using ConfigPrefsController::gameBalance;
namespace Progress = PlayerPrefsController;

// Counted from the moment of the draw, not from fixed hours of the day.
constexpr int kSecondOfferHours = 12;

void LogPrices(const OfferPackDefinition& pack) {
    Log::Info("****** FIXED OFFER *******");
    Log::Info("IAP Name: {}", pack.iapName);
    Log::Info("Precio: {}", Platform().GetIAPPrice(pack.iapName));
    Log::Info("Precio Decimal: {}", Platform().GetIAPPriceDec(pack.iapName));
    Log::Info("Simbolo: {}", Platform().GetIAPPriceSymbol(pack.iapName));
    Log::Info("Descuento: {}", pack.discount);
    Log::Info("Precio Original: {}", PriceBeforeDiscount(pack.iapName, pack.discount));
    Log::Info("[ShowFixedOffer] 5.6");
}

}  // namespace

void OfferPacksController::Initialize() {
    currentFixedOfferId = GetFixedOffer();
    ShowFixedOffer();
    currentSecondOfferId = GetSecondOffer();
    ShowSecondOffer();
}

// Finds the cheapest pack that costs more than the player's largest purchase. With prices of 2, 5
// and 10 and a largest purchase of 4, index 1 is the result. When no pack costs more, the last one
// is taken; with no packs at all the result is -1, which ShowPack hides.
int OfferPacksController::GetFixedOffer() const {
    const List<OfferPackDefinition>& packs = gameBalance.offerPacks;
    int cheapest = packs.Count() - 1;
    float cheapestPrice = std::numeric_limits<float>::max();
    // Once the starter pack is bought, the search passes over index 0.
    for (int i = Progress::starterPackHasBought ? 1 : 0; i < packs.Count(); ++i) {
        const auto price = static_cast<float>(Platform().GetIAPPriceDec(packs[i].iapName));
        // The strict comparison keeps the earlier pack when two have the same price.
        if (price > Progress::greatestValuePurchase() && price < cheapestPrice) {
            cheapest = i;
            cheapestPrice = price;
        }
    }
    return cheapest;
}

int OfferPacksController::GetSecondOffer() {
    const DateTime now = Platform().GetServerTime();
    // An id of -1 forces a draw whatever the time; otherwise the stored offer holds until server
    // time is past the stored moment.
    if (Progress::SecondOfferId() == -1 || now > Progress::NextTimeSecondOfferChanges()) {
        List<int> candidates;
        for (int i = 1; i < gameBalance.offerPacks.Count(); ++i) {
            // Index 0 is never drawn. With five packs, a fixed offer of 2 and no earlier index to
            // avoid, the candidates are 1, 3 and 4.
            if (i != currentFixedOfferId && i != secondOfferIdTemp) candidates.push_back(i);
        }
        // With no candidate left, the choice falls back to index 1.
        Progress::SecondOfferId = candidates.empty() ? 1 : candidates[Random::Range(0, candidates.Count())];
        Progress::NextTimeSecondOfferChanges = now.AddHours(kSecondOfferHours);
        Progress::NewOffersToSee = true;
    }
    secondOfferIdTemp = currentSecondOfferId;
    return Progress::SecondOfferId();
}

void OfferPacksController::ShowFixedOffer() {
    if (gameBalance.offerPacks.empty()) Log::Warning("OfferPacks Empry or Null");
    ShowPack(offer1, currentFixedOfferId);
    offer1LimitedTimeGO->SetActive(currentFixedOfferId == 0);
    if (gameBalance.offerPacks.HasIndex(currentFixedOfferId)) LogPrices(gameBalance.offerPacks[currentFixedOfferId]);
}

void OfferPacksController::ShowPack(const PackView& view, int index) const {
    // An index outside the list, as with an empty balance, hides the whole view, and nothing below
    // may read the pack.
    view.root->SetActive(gameBalance.offerPacks.HasIndex(index));
    if (!view.root->ActiveSelf()) return;
    const OfferPackDefinition& pack = gameBalance.offerPacks[index];
    // Headers repeat when there are more packs than pictures: with three headers, pack 4 takes
    // header 1.
    view.header->sprite = headers[index % headers.Count()];
    view.nameText->SetText(ToUpper(Translate(FormatText("OFFERS/pack_{0}_name", pack.offerId))));
    for (int slot = 0; slot < view.items.Count(); ++slot) {
        view.items[slot]->Owner().Parent()->SetActive(pack.items.HasIndex(slot));
        if (!pack.items.HasIndex(slot)) continue;
        const StoreItemDefinition& item = pack.items[slot];
        // Potions have an icon for each id, while other goods share one for each kind of item.
        view.items[slot]->sprite =
            Icon("store_" + ToLowerInvariant(item.itemType() == ItemType::POTION ? item.itemId : item.item));
        // Gold is converted by the store's helper, so the number shown is not the raw amount from
        // the definition.
        view.itemsTexts[slot]->SetText(item.itemType() == ItemType::GOLD ? ToText(StoreHelper::GoldOf(item.amount))
                                                                         : ToText(item.amount));
    }
    const std::string oldPrice = PriceBeforeDiscount(pack.iapName, pack.discount);
    view.price->SetText(Platform().GetIAPPrice(pack.iapName));
    view.oldPrice->SetText(oldPrice);
    Show(*view.oldPrice, !oldPrice.empty());
}

void OfferPacksController::BuyPack(int index) {
    PlayInterfaceSound(SfxUI::ClickDefault);
    // This only starts the purchase; no goods are given here. The index must be that of an
    // existing pack.
    Platform().PurchaseByName(gameBalance.offerPacks[index].iapName);
    Display().UpdateUIUpgrade();
}

void OfferPacksController::ResetSecondOffer() {
    // Takes effect at the next GetSecondOffer; the pack on display stays until then.
    Progress::SecondOfferId = -1;
}

}  // namespace vallum
