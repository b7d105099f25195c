/*
 * Runs a popup that sells one boost pack for rubies. Initialize has to come first, since it copies
 * the pack that BuyBoosters charges for and raises the flag for small windows, which CloseWindow
 * lowers again. A player with too few rubies is led to another window instead, provided that
 * in-app purchases are initialized.
 */
#include "interface/ItemReloadUIController.h"

#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/ResourcesConstants.h"
#include "data/StringConstants.h"
#include "economy/StoreHelper.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "framework/IconLoader.h"
#include "framework/QuarnInjector.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"

namespace vallum {

void ItemReloadUIController::Initialize(const StorePackDefinition& pack) {
    storePackDefinition = pack;
    Touch_Battle::IsWindowSmallOpen = true;
    priceText->SetText(ToText(pack.price));
    titleText->SetKey(StringConstants::GetBoostLocKey(pack.name));
    // The first item is read without a check, so a pack needs at least one. If that item is no
    // boost, the description keeps the text it had.
    if (const BoostDefinition* boost = ConfigPrefsController::GetBoostDefinition(pack.items[0].itemId)) {
        boostDescriptionText->SetText("x" + ToText(boost->duration) + " " + Translate("NORMAL/waves"));
    }
    iconImage->sprite = Inject<IconLoader>()->GetSprite(ToLowerInvariant(pack.name));
}

void ItemReloadUIController::BuyBoosters() {
    // A balance equal to the price is enough: 50 rubies buy a pack for 50 and leave 0.
    if (PlayerPrefsController::playerRubies() >= storePackDefinition.price) {
        PlayerPrefsController::playerRubies -= storePackDefinition.price;
        StoreHelper::Instance().GivePurchasedItems(storePackDefinition.items);
        Prefs::SetBool(StringConstants::HAS_BOUGHT_BOOSTERS, true);
        Prefs::Flush();
        // The popup is not closed here after a purchase, so a further call charges the price again
        // and grants the items again.
        Inject<UIController>()->UpdateUIUpgrade();
    } else if (Inject<QuarnEngine>()->GetStatusIAPs() == ComponentStatus::INITIALIZED) {
        // Closed first, because the next window takes over the flag of the small windows.
        CloseWindow();
        Instantiate(ResourcesConstants::CANVAS_OUT_OF_RUBIES);
    }
}

void ItemReloadUIController::CloseWindow() {
    PlayInterfaceSound(SfxUI::ClickClose);
    Touch_Battle::IsWindowSmallOpen = false;
    Destroy(Owner());
}

void ItemReloadUIController::OnFrame() {
    if (Input::BackPressed()) CloseWindow();
}

}  // namespace vallum
