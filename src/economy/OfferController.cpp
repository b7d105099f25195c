/*
 * Presents the active timed offer and sells it for real money or for the game's own currency.
 * Initialize copies the offer, and the heading, the price and the purchase all work from that
 * copy. Buy settles a purchase in game currency on the spot, whereas one for real money only
 * starts there and ends in OnIAPConsumed once the service reports the product. On both paths the
 * goods are given first and shown last, after any closing of the window.
 */
#include "economy/OfferController.h"

#include "data/ColorConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/StringConstants.h"
#include "economy/EconomyTools.h"
#include "economy/StoreHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineIAP.h"

namespace vallum {
namespace {

using namespace ColorConstants;
using namespace Economy;

// Ties an offer type to its layout, its translation keys and the colour of its description.
struct Heading {
    OfferType type;
    const char* layout;
    const char* titleKey;
    const char* descriptionKey;
    Color color;
};

// Rows are found by type, not by position. The starter pack borrows the layout and colour of the
// special offer, and the weekend offer borrows its description.
constexpr Heading kHeadings[] = {
    {OfferType::WEEKEND, "weekend", "STORE/weekendoffer", "STORE/specialoffer_description", WEEKEND_COLOR},
    {OfferType::SPECIAL_OFFER, "specialoffer", "STORE/specialoffer", "STORE/specialoffer_description",
     SPECIAL_OFFER_COLOR},
    {OfferType::STARTER_PACK, "specialoffer", "STORE/starterpack", "STORE/starterpack_description",
     SPECIAL_OFFER_COLOR},
};

/// Gems are written this much larger than other goods.
constexpr float kGemsTextScale = 20.0f / 14;

}  // namespace

void RewardItemController::Initialize(ItemType type, const std::string& id, float count) {
    itemType = type;
    itemId = id;
    amount = count;
    UpdateView();
}

// A hero is shown by name, without its amount, and a boost by title with its waves below; all
// other goods show the bare amount.
void RewardItemController::UpdateView() {
    Show(*txtDescription, itemType == ItemType::BOOST);
    // Set for every type, so that a cell which held gems before returns to scale 1.
    txtAmount->Owner().SetLocalScale(kOne * (itemType == ItemType::GEMS ? kGemsTextScale : 1));
    if (itemType == ItemType::HERO) {
        SetText(*txtAmount, UnitName(itemType, itemId), STORE_BORDER_UNIT_HERO);
        imgIcon->sprite = Icon("hero" + itemId);
    } else if (itemType == ItemType::BOOST) {
        SetText(*txtAmount, Translate(StringConstants::GetBoostLocKey(itemId)), Color::White());
        txtDescription->SetText(BoostWaves(itemId, amount));
        imgIcon->sprite = Icon(ToLowerInvariant(itemId));
    } else {
        SetText(*txtAmount, ToText(amount), itemType == ItemType::GEMS ? STORE_GEMS : Color::White());
        // Goods without a case of their own share one naming scheme: GEMS leads to "icon_gems".
        imgIcon->sprite = Icon("icon_" + LowerName(itemType));
    }
}

void OfferController::Initialize() {
    const Callback<int> listener{this, &OfferController::OnIAPConsumed};
    // Without this check, setting up the window twice would register the listener twice, and one
    // purchase could be given out twice.
    if (!Purchases().onIAPConsumed.HasCallback(listener)) Purchases().onIAPConsumed.AddCallback(listener);
    const OfferDefinition* active = ConfigPrefsController::GetActiveOffer();
    if (!active) return;
    // A copy, so that the offer being bought stays the one on display even if another becomes
    // active while the window is open.
    offerDefinition = *active;

    ShowHeading();
    for (int slot = 0; slot < items.Count(); ++slot) {
        // The window has a fixed number of slots. With four slots and an offer of two items, slots
        // 2 and 3 are hidden; items beyond the last slot are not drawn.
        Show(*items[slot], active->items.HasIndex(slot));
        if (!active->items.HasIndex(slot)) continue;
        const StoreItemDefinition& item = active->items[slot];
        items[slot]->Initialize(item.itemType(), item.itemId, item.amount);
    }
    Show(*buyNowText, StoreHelper::IsBonusDue(*active));
    buyNowText->SetText(Translate("STORE/buy_bonus", ToInt(active->bonus.amount)));
    ShowPrice();
    discountText->SetText(ToText(active->discountPerc) + "%");
    remainingText->SetText(Translate("BANNERS/time_left", ConfigPrefsController::GetOfferRemainTime(active)));
}

void OfferController::ShowHeading() {
    const auto heading = std::ranges::find(kHeadings, offerDefinition.offerType, &Heading::type);
    // A type without a row leaves the heading and the picture untouched.
    if (heading == std::end(kHeadings)) return;
    layoutState->Show(heading->layout);
    titleText->SetText(ToUpper(Translate(heading->titleKey)));
    SetText(*descriptionText, ToUpper(Translate(heading->descriptionKey)), heading->color);
    // The enum's value is the index, so the order of the pictures must follow the numbering of
    // OfferType.
    picture->sprite = pictures[static_cast<int>(heading->type)];
}

void OfferController::ShowPrice() {
    const std::string& iapName = offerDefinition.iapName;
    const bool isRealMoney = offerDefinition.moneyType == MoneyType::IAP;
    // Kept for Buy, so that a payment in game currency takes the same amount that was shown. For
    // real money the platform's own price text is displayed instead.
    finalPrice = offerDefinition.GetPrice(Platform().GetServerTime());
    priceText->SetText(isRealMoney ? Platform().GetIAPPrice(iapName) : ToText(finalPrice));
    // The old price stays empty for game currency, and also when the discount yields no such
    // price; either way its label is hidden below.
    const std::string oldPrice = isRealMoney ? PriceBeforeDiscount(iapName, offerDefinition.discountPerc) : "";
    priceOldText->SetText(oldPrice);
    Show(*priceOldText, !oldPrice.empty());
    if (isRealMoney)
        Log::Info("price: [{}], dec: [{}], ori[{}]", priceText->text(), Platform().GetIAPPriceDec(iapName), oldPrice);
}

void OfferController::Buy() {
    if (offerDefinition.moneyType == MoneyType::IAP) {
        Platform().PurchaseByName(offerDefinition.iapName);
    } else if (StoreHelper::Instance().CanBePurchased(offerDefinition, finalPrice)) {
        StoreHelper::Instance().Pay(offerDefinition, finalPrice);
        GiveItems();
    } else {
        PlaySound(SfxUI::ClickDefault);
        // When the offer cannot be bought, the player is led to the store only if the purchase
        // service is ready. Otherwise the window stays open.
        if (Platform().GetStatusIAPs() == ComponentStatus::INITIALIZED) {
            CloseStore();
            Display().ButtonPressStore();
        }
    }
    Display().UpdateUIUpgrade();
}

void OfferController::OnIAPConsumed(int index) {
    PlaySound(SfxUI::ClickBuy);
    StoreHelper::CheckIAPBuyedAnalitic();
    Log::Info("[IAP] OfferController giving items");
    // Goods are given for whichever product was consumed; only the closing of the window depends
    // on its being this offer's product. The names are compared without regard to case.
    const StoreHelper::Items goods = StoreHelper::Instance().GiveProduct(index);
    if (EqualsIgnoreCase(Purchases().GetIAPNameByIndex(index), offerDefinition.iapName)) CloseStore();
    StoreHelper::Instance().ShowPurchasedItems(goods);
}

// Reached from Buy after payment. The goods are held in a local so that they can be shown once the
// window is closed.
void OfferController::GiveItems() {
    const StoreHelper::Items goods = StoreHelper::Instance().GiveOffer(offerDefinition);
    CloseStore();
    StoreHelper::Instance().ShowPurchasedItems(goods);
}

// Removing the listener here means that products consumed while the window is closed are not given
// out by it.
void OfferController::CloseStore() {
    Purchases().onIAPConsumed.RemoveCallback({this, &OfferController::OnIAPConsumed});
    Hide();
}

bool OfferController::IsWeekend() {
    const DayOfWeek today = DateTime::Now().Weekday();
    return today == DayOfWeek::Saturday || today == DayOfWeek::Sunday;
}

}  // namespace vallum
