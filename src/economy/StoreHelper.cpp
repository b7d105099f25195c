/*
 * Turns item definitions into changes of the player's progress and then shows them one popup at a
 * time. A store product is resolved by name to an offer or to packs, recorded, and handed to the
 * common granting path, which saves after the last item. Showing is separate from granting: it
 * works on a copied list and an index, and each popup's closing brings up the next until the
 * callback runs. One instance holds that chain, so starting a new one replaces the list and
 * callback of the one before.
 */
#include "economy/StoreHelper.h"

#include "battle/UpgradesController.h"
#include "data/AnaliticConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/ResourcesConstants.h"
#include "data/StringConstants.h"
#include "economy/EconomyTools.h"
#include "economy/StorePopups.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineIAP.h"

namespace vallum {
namespace {

namespace Config = ConfigPrefsController;
namespace Progress = PlayerPrefsController;
using Config::gameBalance;

/// The catalogue begins with the gem packs, in the balance's order.
constexpr int kGemPackProducts = 12;
/// The offer pack that counts as the starter pack.
constexpr int kStarterOfferId = 1;
// Added when a hero that the player already has is granted again.
constexpr int kLevelsForOwnedHero = 10;

/// A sale is a product of its own, named after the regular one.
std::string RegularName(const std::string& product) {
    // Without the suffix find returns npos, and substr then keeps the whole name.
    return product.substr(0, product.find(StringConstants::DISCOUNT_SUFIX));
}

// Three of a boost with a duration of 60 add 180 to each of its types. The name must exist in the
// balance, as the definition is dereferenced at once.
void GiveBoost(const std::string& name, int count) {
    const BoostDefinition& boost = *Config::GetBoostDefinition(name);
    for (const std::string& type : boost.boostTypes) {
        Progress::SetBoostValue(type,
                                ToInt(Progress::GetBoostValue(type) + static_cast<double>(count) * boost.duration));
        Prefs::SetInt(StringConstants::GetKeyBoughtBoostSave(type), 1);
    }
    Prefs::SetInt(StringConstants::HAS_BOUGHT_BOOSTERS, 1);
    Prefs::SetInt(StringConstants::SHOW_BOOSTER_RELOAD_COUNTER, 0);
    Prefs::SetInt(StringConstants::BOOSTER_RELOAD_POPUP_SHOWED, 0);
    if (const auto display = Inject<UIController>()) display->UpdateBoostBar();
}

// Level 0 means not owned, and a first grant sets level 1. An owned hero at level 45 with a limit
// of 50 ends at 50, not 55. Only a new hero needs the interface refreshed below.
void GiveHero(int index) {
    int& level = Progress::HeroeLvl[index];
    const bool isNew = level == 0;
    level = isNew ? 1 : std::min(level + kLevelsForOwnedHero, gameBalance.upgradeHeroMax);
    Progress::SaveCharacters();
    const auto display = Inject<UIController>();
    if (!isNew || !display) return;
    Inject<UpgradesController>()->SetHeroes();
    display->UpdateUIUpgrade();
    display->UpdateHeroIcon();
}

// Writes the modifier over the old value, so a second grant of the same buff does not add up.
void GiveBuff(const std::string& id) {
    const BuffDefinition& buff = *Config::GetBuffDefinition(id);
    for (const std::string& type : buff.buffTypes) Prefs::SetFloat(ToLowerInvariant(type), buff.modifier);
}

void MarkStarterPackBought() {
    Progress::starterPackHasBought = true;
    Progress::SaveStarterPack();
}

}  // namespace

StoreHelper& StoreHelper::Instance() {
    static StoreHelper instance;
    return instance;
}

// Saving comes after the loop, so that a grant of several items is stored as a whole.
void StoreHelper::GivePurchasedItems(const Items& items) {
    for (const StoreItemDefinition& item : items) GivePurchasedItem(item.itemType(), item.itemId, item.amount);
    Progress::CheckpointSave();
    Prefs::Flush();  // The goods must not wait when this frame has had its checkpoint.
    Economy::Platform().AutoSave();
}

void StoreHelper::GivePurchasedItem(ItemType itemType, const std::string& itemId, float amount) {
    // Counted goods use this whole number; gold takes the unrounded amount, so that half a wave's
    // worth is possible.
    const int count = ToInt(amount);
    switch (itemType) {
        case ItemType::GEMS:
            Progress::playerRubies += count;
            // Gems set this by whatever way they are granted, bought or gifted.
            Progress::vipUser = true;
            break;
        case ItemType::GOLD: Progress::playerMoney += GoldOf(amount); break;
        case ItemType::XPPOINT: Progress::playerExpPoints += count; break;
        case ItemType::BOOST: GiveBoost(itemId, count); break;
        case ItemType::HERO: GiveHero(ParseInt(itemId)); break;
        case ItemType::MERCENARY:
            Progress::UnitsTechMercenary[ParseInt(itemId)] = true;
            Progress::SaveCharacters();
            break;
        case ItemType::BUFF: GiveBuff(itemId); break;
        case ItemType::POTION: Progress::AddPotion(Config::GetPotionDefinition(itemId)->potionName, count); break;
        // An item of another type grants nothing and raises no error.
        default: break;
    }
}

// Returns a pointer so that IsBonusDue can read the flag and GiveOffer can clear the same one.
bool* StoreHelper::BonusFlag(OfferType type) {
    switch (type) {
        case OfferType::STARTER_PACK: return &Progress::starterPackBonus;
        case OfferType::SPECIAL_OFFER: return &Progress::specialOfferBonus;
        case OfferType::WEEKEND: return &Progress::weekendBonus;
        default: return nullptr;
    }
}

bool StoreHelper::IsBonusDue(const OfferDefinition& offer) {
    const bool* flag = BonusFlag(offer.offerType);
    // True in the flag means that the bonus is still to be given. An offer type without a flag
    // gets its bonus each time.
    return offer.bonus.itemType() != ItemType::NONE && (!flag || *flag);
}

StoreHelper::Items StoreHelper::GiveOffer(const OfferDefinition& offer) {
    Items items = offer.items;
    if (IsBonusDue(offer)) {
        items.push_back(offer.bonus);
        // Cleared before the save below, so that the used bonus is part of it.
        if (bool* flag = BonusFlag(offer.offerType)) *flag = false;
    }
    offer.offerType == OfferType::STARTER_PACK ? MarkStarterPackBought() : Progress::SaveOffers();
    GivePurchasedItems(items);
    return items;
}

// Timed offers are tried first and end the search at a match. Otherwise the goods of a gem pack
// and of each offer pack with that name are gathered into one list.
StoreHelper::Items StoreHelper::GiveProduct(int index) {
    const std::string name = RegularName(Economy::Purchases().GetIAPNameByIndex(index));
    for (const OfferDefinition* offer :
         {&gameBalance.specialOffer, &gameBalance.starterPack, &gameBalance.weekendOffer}) {
        if (!EqualsIgnoreCase(offer->iapName, name)) continue;
        Progress::vipUser = true;
        RecordPurchase(index);
        return GiveOffer(*offer);
    }

    // The index is that of the regular product, so a sale grants the same gem pack as the product
    // it is named after.
    const int regular = Economy::Purchases().GetIAPIndexByName(name);
    Items items = regular < kGemPackProducts ? gameBalance.gemsPacks[regular].items : Items();
    for (const OfferPackDefinition& pack : gameBalance.offerPacks) {
        if (!EqualsIgnoreCase(pack.iapName, name)) continue;
        items.insert(items.end(), pack.items.begin(), pack.items.end());
        if (pack.offerId == kStarterOfferId) MarkStarterPackBought();
    }
    if (items.empty()) {
        Log::Error("[IAP] The balance has no goods for the product \"{}\"", name);
        Economy::Purchases().LeavePending();
    } else {
        RecordPurchase(index);
        GivePurchasedItems(items);
    }
    return items;
}

// The price is looked up under the product's own name, so a sale counts at its sale price, while
// the purchase is registered under the regular name.
void StoreHelper::RecordPurchase(int index) {
    const QuarnEngineIAP& purchases = Economy::Purchases();
    const std::string name = purchases.GetIAPNameByIndex(index);
    const double price = purchases.GetPriceDec(name);
    Progress::greatestValuePurchase = std::max(Progress::greatestValuePurchase(), static_cast<float>(price));
    Progress::RegisterPurchase(RegularName(name), price, purchases.GetIAPPriceSymbol(name));
    CheckIAPBuyedAnalitic();
}

void StoreHelper::CheckIAPBuyedAnalitic() {
    // The flag lets the event go out once; later purchases end here.
    if (Progress::iapBuyedSended()) return;
    Economy::Platform().SendAnalyticCustom(AnaliticConstants::PROMO_BUY_ANY);
    Progress::iapBuyedSended = true;
}

bool StoreHelper::CanBePurchased(const StorePackDefinition& packData, int finalPrice) const {
    switch (packData.moneyType) {
        // Real money is not part of the progress, so there is no balance to compare.
        case MoneyType::IAP: return true;
        case MoneyType::GEMS: return Progress::playerRubies() >= finalPrice;
        case MoneyType::GOLD: return Progress::playerMoney() >= finalPrice;
    }
    return false;
}

// Takes the price without checking the balance, so CanBePurchased has to be asked first. An IAP
// pack changes nothing here.
void StoreHelper::Pay(const StorePackDefinition& packData, int finalPrice) {
    if (packData.moneyType == MoneyType::GEMS) Progress::playerRubies -= finalPrice;
    if (packData.moneyType == MoneyType::GOLD) Progress::playerMoney -= finalPrice;
}

// Uses the wave at the moment of the call and rounds up: an income of 12.5 times 3 gives 38.
int StoreHelper::GoldOf(float amount) {
    return CeilToInt(Config::GetUnitsBarbarianIncomeMoney(Progress::playerWave(), 1) * amount);
}

void StoreHelper::ShowPurchasedItems(const Items& items, ItemsShownCallback callback) {
    BeginChain(items, std::move(callback));
    ShowNextItem();
}

// Needs at least one item, as the first is read without a check. The index then stands at 1, so
// closing the gift popup continues with the second item.
void StoreHelper::ShowGiftedItems(int day, const Items& items, ItemsShownCallback callback) {
    BeginChain(items, std::move(callback));
    giftPopup_ = Instantiate(ResourcesConstants::POPUP_GIFT)->Get<PopupGift>();
    giftPopup_->Initialize(day, itemsToShow_[itemShowIndex_++], {this, &StoreHelper::ShowNextItem});
}

void StoreHelper::BeginChain(const Items& items, ItemsShownCallback callback) {
    // A popup that is older than the window below it would pass its back key on to that window.
    DestroyItemPopup();
    itemsToShow_ = items;
    itemShowIndex_ = 0;
    itemsShownCallback_ = std::move(callback);
}

// With two items the calls show the first, then the second, and the third call finds no index 2,
// removes the popup and runs the callback.
void StoreHelper::ShowNextItem() {
    if (itemsToShow_.HasIndex(itemShowIndex_))
        return ShowItem(itemsToShow_[itemShowIndex_++], {this, &StoreHelper::ShowNextItem});
    DestroyItemPopup();
    // The callback is taken out of the member before it runs, so it can start a new chain without
    // having that chain's callback cleared.
    std::exchange(itemsShownCallback_, {})();
}

void StoreHelper::ShowItem(const StoreItemDefinition& item, Callback<> onClose) {
    // One popup serves the whole chain and is only filled anew for each item.
    if (!itemPopup_) itemPopup_ = Instantiate(ResourcesConstants::POPUP_ITEM_OBTAINED)->Get<PopupItemInfo>();
    itemPopup_->Initialize(item, std::move(onClose));
}

void StoreHelper::DestroyItemPopup() {
    // The handle is emptied first, so a repeated call does nothing. The qualifier is needed
    // because the member Destroy hides the free function.
    if (const auto popup = std::exchange(itemPopup_, nullptr)) vallum::Destroy(popup->Owner());
}

// Removes the popups without running the callback; the list and callback stay until the next chain
// replaces them.
void StoreHelper::Destroy() {
    DestroyItemPopup();
    if (const auto popup = std::exchange(giftPopup_, nullptr)) vallum::Destroy(popup->Owner());
}

}  // namespace vallum
