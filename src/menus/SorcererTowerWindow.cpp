#include "menus/SorcererTowerWindow.h"

#include "data/PlayerPrefsController.h"
#include "data/ResourcesConstants.h"
#include "economy/VideoPopups.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "framework/IconLoader.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "menus/SorcererTowerController.h"

namespace vallum {
namespace {

std::string TextStem(const PotionDefinition& potion) {
    return "SORCERERTOWER/potion_" + ToLowerInvariant(potion.potionName);
}

}  // namespace

void SorcererTowerWindow::OnCreate() {
    sorcererTowerController = Inject<SorcererTowerController>();
}

Sprite SorcererTowerWindow::IconOf(const PotionDefinition& potion) {
    return Inject<IconLoader>()->GetSprite(ToLowerInvariant(potion.potionName) + "_potion");
}

std::string SorcererTowerWindow::NameOf(const PotionDefinition& potion) {
    return ToUpper(Translate(TextStem(potion) + "_name"));
}

std::string SorcererTowerWindow::DescriptionOf(const PotionDefinition& potion) {
    return ToUpper(Translate(TextStem(potion) + "_description", RoundToInt(potion.modifier * 100)));
}

void SorcererTowerWindow::Collect() {
    potionCraftedName = sorcererTowerController->CurrentPotion().value().potionName;
    sorcererTowerController->AddPotion();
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
    windowFlag = false;
    Owner().SetActive(false);
    Inject<UIController>()->UpdateUIUpgrade();
}

}  // namespace vallum
