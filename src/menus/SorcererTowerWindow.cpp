/*
 * Hands a finished potion from the controller to the player and shows it. Collect has to run
 * before ShowItemPopup, which shows the name that Collect kept.
 */
#include "menus/SorcererTowerWindow.h"

#include "data/PlayerPrefsController.h"
#include "data/ResourcesConstants.h"
#include "economy/VideoPopups.h"
#include "engine/text/Strings.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "menus/SorcererTowerController.h"

namespace vallum {

void SorcererTowerWindow::OnCreate() {
    sorcererTowerController = Inject<SorcererTowerController>();
}

void SorcererTowerWindow::Collect() {
    // Copied first, because AddPotion empties the current potion. There must be one: value()
    // throws on an empty optional.
    potionCraftedName = sorcererTowerController->CurrentPotion().value().potionName;
    sorcererTowerController->AddPotion();
    // AddPotion leaves the status alone, so it would stay finished until the next check.
    sorcererTowerController->status = SorcererTowerController::kIdle;
    PlayerPrefsController::sorcererTowerFirstCraft = false;
    Prefs::Flush();
}

void SorcererTowerWindow::ShowItemPopup() {
    rewardPopup = Instantiate(ResourcesConstants::POPUP_REWARD_POTION);
    rewardPopup->Get<PopupRewardPotion>()->Initialize(potionCraftedName, 1,
                                                      {this, &SorcererTowerWindow::RewardPopupCloseHandler});
}

void SorcererTowerWindow::RewardPopupCloseHandler() {
    Destroy(rewardPopup);
}

void SorcererTowerWindow::StoreNotificationWish(bool wanted) {
    PlaySound(SfxUI::ClickDefault);
    SorcererTowerController::notificationWanted = wanted;
    Prefs::Flush();
}

void SorcererTowerWindow::Hide(bool& windowFlag) {
    PlaySound(SfxUI::ClickDefault);
    // A reference, so the caller's own flag is cleared.
    windowFlag = false;
    Owner().SetActive(false);
    Inject<UIController>()->UpdateUIUpgrade();
}

}  // namespace vallum
