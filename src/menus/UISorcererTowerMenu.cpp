/*
 * Fills the list of potions and starts a craft from it. Initialize first collects a waiting
 * potion, then draws the stock, then sets the controller's status to kIdle, which makes the tower
 * icon's OnFrame return early. Later changes, such as a closed reward popup or a switched
 * notification, come back through UpdateWindow.
 */
#include "menus/UISorcererTowerMenu.h"

#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "interface/PotionLook.h"
#include "interface/UIController.h"
#include "menus/SorcererTowerController.h"

namespace vallum {

void UISorcererTowerMenu::Initialize() {
    Touch_Battle::IsWindowBigOpen = true;
    if (sorcererTowerController->IsPotionWaiting()) {
        Collect();
        ShowItemPopup();
    }
    // Drawn after Collect, so that the amounts are read from the stock as it stands after
    // collecting.
    UpdateWindow();
    sorcererTowerController->status = SorcererTowerController::kIdle;
}

void UISorcererTowerMenu::UpdateWindow() {
    const List<PotionDefinition>& potions = ConfigPrefsController::gameBalance.potions;
    // A balance that arrived after this window was built may have more potions than it has room for.
    for (int i = 0; i < std::min(potions.Count(), potionImages.Count()); ++i) {
        // One index serves every list, so the label lists must be at least as long as
        // potionImages. With 5 potions and 4 images, the first 4 are shown.
        const PotionDefinition& potion = potions[i];
        potionImages[i]->sprite = PotionLook::Icon(potion);
        potionAmountText[i]->SetText("X" + ToText(PlayerPrefsController::GetPotionAmount(potion.potionName)));
        potionNames[i]->SetText(PotionLook::Name(potion));
        potionDescriptions[i]->SetText(PotionLook::Description(potion));
        potionCraftButtonText[i]->SetText(Translate("SORCERERTOWER/button_craft", potion.craftTime / 60));
    }
    toggleNotification->SetOn(SorcererTowerController::notificationWanted());
}

void UISorcererTowerMenu::RewardPopupCloseHandler() {
    SorcererTowerWindow::RewardPopupCloseHandler();
    UpdateWindow();
}

void UISorcererTowerMenu::CraftPotion(int potionId) {
    PlayerPrefsController::ClearCraftPotion();
    sorcererTowerController->Craft(potionId);
    Close();
    Inject<UIController>()->ButtonPressUpgradeSorcererTower();
}

void UISorcererTowerMenu::ButtonNotification(bool on) {
    StoreNotificationWish(on);
    UpdateWindow();
}

void UISorcererTowerMenu::Close() {
    Hide(Touch_Battle::IsWindowBigOpen);
}

void UISorcererTowerMenu::OnBackKey() {
    // While the reward popup stands, the back key must not close the menu beneath it.
    if (!rewardPopup) Close();
}

}  // namespace vallum
