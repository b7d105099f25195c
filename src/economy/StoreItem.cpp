/*
 * Fills one store cell from its pack and passes a purchase on through buyHandler. ShowPrices
 * settles the sale, the price and the product name, LayoutName then picks a layout by currency and
 * goods, and ShowGoods fills in the rest. The cell shows the first item of the pack, so a pack
 * needs at least one. Ownership is read afresh from the player's progress, while the price stays
 * as Initialize left it.
 */
#include "economy/StoreItem.h"

#include "data/ColorConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/StringConstants.h"
#include "economy/EconomyTools.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

using namespace ColorConstants;
using namespace Economy;
using ConfigPrefsController::gameBalance;
namespace Progress = PlayerPrefsController;

/// The id of a hero who is yet to come.
constexpr std::string_view kPlaceholder = "-1";

}  // namespace

// Prices come first because they set isOnSale, which the layout needs: a potion on sale for gems
// gets "BOOST_DISCOUNT". UpdateDataView comes last, since it replaces the layout and the colours
// chosen before it.
void StoreItem::Initialize(const StorePackDefinition& pack, DateTime serverTime) {
    packData = pack;
    ShowPrices(serverTime);
    layoutState->Show(LayoutName() + (isOnSale ? "_DISCOUNT" : ""));
    ShowGoods();
    if (HeroLevel() == 1 || IsOwnedMercenary()) UpdateDataView();
}

void StoreItem::ShowPrices(DateTime serverTime) {
    isOnSale = packData.GetDiscount(serverTime, finalPrice);
    iapName = packData.iapName + (isOnSale ? StringConstants::DISCOUNT_SUFIX : "");
    const bool isRealMoney = packData.moneyType == MoneyType::IAP;
    // Real money has no amount in game currency; the label takes the platform's price text
    // instead.
    if (isRealMoney) finalPrice = std::numeric_limits<int>::max();

    const std::string price = isRealMoney ? Platform().GetIAPPrice(iapName) : ToText(finalPrice);
    // Looked up without the sale suffix, so during a sale the old price belongs to the regular
    // product.
    const std::string regularPrice = isRealMoney ? Platform().GetIAPPrice(packData.iapName) : ToText(packData.price);
    for (Label* label : {txtPrice, txtIAPPrice}) label->SetText(price);
    for (Label* label : {txtOldPrice, txtOldIAPPrice}) label->SetText(regularPrice);
}

std::string StoreItem::LayoutName() const {
    if (packData.moneyType != MoneyType::GEMS) return packData.moneyType == MoneyType::IAP ? "IAP" : "";
    const ItemType type = Goods().itemType();
    if (type != ItemType::HERO && type != ItemType::MERCENARY) return type == ItemType::POTION ? "BOOST" : "GEMS";
    if (packData.price == 0 && Progress::playerWave() > gameBalance.heroUnlockWave) return "UNIT_SOON";
    return IsLockedFreeHero() ? "UNIT_LOCKED" : "UNIT";
}

void StoreItem::ShowGoods() {
    const StoreItemDefinition& goods = Goods();
    txtAmount->SetText(ToText(goods.amount));
    imgIcon->sprite = Icon(packData.name);
    // Off first, because only ShowUnit turns it on; gems and potions stay without a border.
    imgBorder->SetEnabled(false);
    switch (goods.itemType()) {
        case ItemType::GEMS: txtAmount->color = STORE_GEMS; break;
        case ItemType::HERO:
            if (goods.itemId == kPlaceholder) return ShowUnit("", STORE_BORDER_UNIT_NEW, STORE_BORDER_UNIT_NEW);
            ShowUnit(UnitName(ItemType::HERO, goods.itemId), STORE_BORDER_UNIT_HERO, STORE_BORDER_UNIT_HERO);
            txtSoon->SetText(FormatText("{0} {1}", ToUpper(Translate("NORMAL/wave")), gameBalance.heroUnlockWave));
            break;
        case ItemType::MERCENARY:
            ShowUnit(UnitName(ItemType::MERCENARY, goods.itemId), STORE_BORDER_UNIT_MERC, STORE_BORDER_UNIT_MERC_TITLE);
            break;
        case ItemType::POTION:
            SetText(*txtTitleText, PotionName(goods.itemId), Color::White());
            // A picture named after the pack wins; the potion's own serves only where there is
            // none.
            if (!imgIcon->sprite) imgIcon->sprite = PotionIcon(goods.itemId);
            break;
        default: break;
    }
}

void StoreItem::ShowUnit(const std::string& name, Color border, Color title) {
    imgBorder->SetEnabled(true);
    imgBorder->color = border;
    SetText(*txtTitleText, name, title);
}

void StoreItem::UpdateDataView() {
    if (HeroLevel() <= 0 && !IsOwnedMercenary()) return;
    imgBorder->color = txtTitleText->color = STORE_BORDER_UNIT_ACQ;
    layoutState->Show("UNIT_ACQUIRED");
}

// Sends the price and product name that ShowPrices fixed, so a sale that ends while the cell is up
// still counts as shown.
void StoreItem::Buy() {
    buyHandler(packData, finalPrice, iapName);
}

// Level 0 means a hero not yet owned. The placeholder is sorted out before its id could serve as
// the index -1.
int StoreItem::HeroLevel() const {
    const bool isHero = Goods().itemType() == ItemType::HERO && Goods().itemId != kPlaceholder;
    return isHero ? Progress::HeroeLvl[ParseInt(Goods().itemId)] : -1;
}

bool StoreItem::IsOwnedMercenary() const {
    return Goods().itemType() == ItemType::MERCENARY && Progress::UnitsTechMercenary[ParseInt(Goods().itemId)];
}

// Level 0 already rules out other goods and the placeholder, so only a real hero's id is parsed.
bool StoreItem::IsLockedFreeHero() const {
    return HeroLevel() == 0 && ParseInt(Goods().itemId) == gameBalance.heroUnlockId;
}

}  // namespace vallum
