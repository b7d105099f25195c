/*
 * Fills and closes the small windows of the store. Those that open over the game raise the shared
 * flag Touch_Battle::IsWindowSmallOpen and drop it again on closing. PopupItemInfo only hides
 * itself, while the others are destroyed. The confirmation does not pay by itself: it keeps the
 * pack and the price and hands both to its callback. FreeItemController is a cell and leaves the
 * flag alone; it adds straight to the stored boost.
 */
#include "economy/StorePopups.h"

#include "battle/Touch_Battle.h"
#include "data/ColorConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/StringConstants.h"
#include "economy/EconomyTools.h"
#include "economy/StoreHelper.h"
#include "engine/scene/Object.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"

namespace vallum {
namespace {

using namespace ColorConstants;
using namespace Economy;

// The flag is a single bool and not a count, so the last write wins. That makes the order matter
// wherever one popup closes and another opens.
void EndSmallWindow() {
    Touch_Battle::IsWindowSmallOpen = false;
    PlayInterfaceSound(SfxUI::ClickClose);
}

// Only the first type of the buff picks the text, so the id must yield at least one type.
std::string BuffText(const std::string& buffId) {
    return Translate(BuffKey(BuffTypes(buffId)[0]), BuffPercent(buffId));
}

/// The title and the picture of a granted item.
std::pair<std::string, Sprite> Describe(ItemType type, const std::string& itemId, float amount) {
    switch (type) {
        case ItemType::GEMS:
        case ItemType::XPPOINT: return {FormatNumber(ToInt(amount)), Icon(LowerName(type))};
        // The amount is not the figure shown; StoreHelper turns it into gold first.
        case ItemType::GOLD: return {FormatNumber(StoreHelper::GoldOf(amount)), Icon("gold")};
        case ItemType::HERO:
        // Units are told by name alone, and the amount is ignored. The picture's name joins the
        // type and the id.
        case ItemType::MERCENARY: return {UnitName(type, itemId), Icon(LowerName(type) + itemId)};
        case ItemType::POTION: return {ToText(ToInt(amount)), PotionIcon(itemId)};
        case ItemType::BOOST:
            return {Translate(StringConstants::GetBoostLocKey(itemId)) + "\n" + BoostWaves(itemId, amount),
                    Icon(ToLowerInvariant(itemId))};
        case ItemType::BUFF: return {BuffText(itemId), Icon("icon_" + ToLowerInvariant(itemId))};
        // Types without a case, PACKGOLD among them, get an empty title and the picture of the
        // gold pack.
        default: return {"", Icon("icon_packgold")};
    }
}

}  // namespace

void PopupItemInfo::Initialize(const StoreItemDefinition& item, Callback<> callback) {
    Initialize(item.itemType(), item.itemId, item.amount, std::move(callback));
}

void PopupItemInfo::Initialize(ItemType itemType, const std::string& itemId, float amount, Callback<> callback) {
    Touch_Battle::IsWindowSmallOpen = true;
    // A callback still waiting from an earlier item is replaced here without being called.
    closeCallback = std::move(callback);
    const auto [title, picture] = Describe(itemType, itemId, amount);
    txtTitle->SetText(title);
    imgItem->sprite = picture;
    Owner().SetActive(true);
}

void PopupItemInfo::CloseWindow() {
    EndSmallWindow();
    Owner().SetActive(false);
    // The member is emptied before the call, and the window is already hidden. The callback may
    // therefore initialize this same popup for the next item without its new callback or its
    // visibility being undone.
    std::exchange(closeCallback, {})();
}

void PopupItemInfo::OnBackKey() {
    if (!isCell) CloseWindow();
}

void PopupGift::OnCreate() {
    Touch_Battle::IsWindowSmallOpen = true;
}

void PopupGift::Initialize(int day, const StoreItemDefinition& item, Callback<> onClose) {
    callback = std::move(onClose);
    const ItemType type = item.itemType();
    dayText->SetText(Translate("STORE/gift_day", day));
    icon->sprite = Icon("icon_" + LowerName(type));
    // Must run before the description is decided, because the next line looks at whether this
    // label is active. The two labels never show together.
    Show(*amountText, type == ItemType::GEMS || type == ItemType::GOLD);
    // A buff is told in place of the day.
    Show(*descriptionText, !amountText->Owner().ActiveSelf() && type != ItemType::BUFF);
    switch (type) {
        case ItemType::GEMS: return SetText(*amountText, "X" + ToText(item.amount), STORE_GEMS);
        case ItemType::GOLD:
            // Gold grows with the player's wave: an amount of 50 at wave 12 reads 600.
            return SetText(*amountText, ToText(item.amount * PlayerPrefsController::playerWave()), STORE_GOLD);
        case ItemType::BOOST:
            return SetText(*descriptionText, Translate(StringConstants::GetBoostLocKey(item.itemId)), Color::White());
        case ItemType::HERO: return SetText(*descriptionText, UnitName(type, item.itemId), STORE_BORDER_UNIT_HERO);
        case ItemType::MERCENARY: return SetText(*descriptionText, UnitName(type, item.itemId), STORE_BORDER_UNIT_MERC);
        case ItemType::PACKGOLD: return SetText(*descriptionText, "PACKGOLD " + item.itemId, STORE_GOLD);
        case ItemType::BUFF:
            // Replaces the icon of the type, set above, with that of the buff itself.
            icon->sprite = Icon("icon_" + ToLowerInvariant(item.itemId));
            return dayText->SetText(BuffText(item.itemId));
        default: return;
    }
}

// The flag drops before the callback runs, so a small window opened by the callback keeps its own
// flag.
void PopupGift::CloseWindow() {
    EndSmallWindow();
    Destroy(Owner());
    std::exchange(callback, {})();
}

void PopupItemConfirmation::Initialize(const StorePackDefinition& pack, int price, CallbackFunction onBuy) {
    // Kept as a copy, since Buy runs on a later press, when the caller's reference may no longer
    // hold.
    packData = pack;
    finalPrice = price;
    callback = std::move(onBuy);
    Touch_Battle::IsWindowSmallOpen = true;

    const StoreItemDefinition& item = pack.items[0];
    const bool isMercenary = item.itemType() == ItemType::MERCENARY;
    txtPrice->SetText(ToText(price));
    txtAmount->SetText("X" + ToText(item.amount));
    imgBorder->SetEnabled(isMercenary);
    if (item.itemType() == ItemType::POTION) {
        layoutState->Show("BOOST");
        SetText(*txtTitle, PotionName(item.itemId), Color::White());
        imgItem->sprite = PotionIcon(item.itemId);
    } else if (isMercenary) {
        layoutState->Show("MERCENARY");
        SetText(*txtTitle, UnitName(ItemType::MERCENARY, item.itemId), STORE_BORDER_UNIT_MERC_TITLE);
        imgBorder->color = STORE_BORDER_UNIT_MERC;
        // The picture goes by the pack's name, as in the store cell, while a potion's goes by its
        // item id.
        imgItem->sprite = Icon(pack.name);
    }
}

// Funds are not checked here; the store does that before it opens this popup. The callback is
// taken out before it is called, so a second press cannot run the same purchase again.
void PopupItemConfirmation::Buy() {
    // The flag first, because the store answers with the popup of the goods, which holds it in turn.
    Touch_Battle::IsWindowSmallOpen = false;
    std::exchange(callback, {})(packData, finalPrice);
    // Only the sound, and not EndSmallWindow, which would clear the flag that the popup of the
    // goods has just raised.
    PlayInterfaceSound(SfxUI::ClickClose);
    Destroy(Owner());
}

// Leaving without buying drops the callback uncalled, so nothing is paid or given.
void PopupItemConfirmation::CloseWindow() {
    EndSmallWindow();
    Destroy(Owner());
}

void NoRubiesUiController::OnCreate() {
    Touch_Battle::IsWindowSmallOpen = true;
}

void NoRubiesUiController::GoToStore() {
    PlayInterfaceSound(SfxUI::ClickDefault);
    // Closes first, so that the small-window flag is down before the store is asked to open.
    CloseWindow();
    Display().ButtonPressStore();
}

void NoRubiesUiController::CloseWindow() {
    EndSmallWindow();
    Destroy(Owner());
}

void FreeItemController::Initialize(UIController* display) {
    uiController = display;
    durationText->SetText(
        FormatText("x{0} {1}", ConfigPrefsController::gameBalance.freeMoneyBoostDuration, Translate("NORMAL/waves")));
}

void FreeItemController::GetFreeItem() {
    const std::string key = StringConstants::GetKeyBoostSave(BoostType::MONEY);
    // Adds to what is left instead of replacing it: 3 waves in store and a gift of 5 make 8.
    Stored<int>(key.c_str()) += ConfigPrefsController::gameBalance.freeMoneyBoostDuration;
    // Written out before the display is refreshed and the cell goes away.
    Prefs::Flush();
    uiController->UpdateUIUpgrade();
    uiController->UpdateBoostsText();
    Destroy(Owner());
}

}  // namespace vallum
