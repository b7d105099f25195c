/*
 * Waits for power upgrades and, at the first level, opens a popup with the data of that power. The
 * technology window is locked until the popup closes.
 */
#include "menus/UIPowersUnlockPopups.h"

#include "engine/scene/Template.h"
#include "interface/UIGeneralTechnology.h"

namespace vallum {

void UIPowersUnlockPopups::OnStart() {
    Sibling<UIGeneralTechnology>()->onPowerUpgrade.AddCallback({this, &UIPowersUnlockPopups::TryShowPopup});
}

void UIPowersUnlockPopups::TryShowPopup(PowerUpgrade upgrade) {
    if (upgrade.level != POWER_UNLOCK_LEVEL) return;
    // Points into powerPopups rather than copying; the index must be 0 to 2.
    currentData = &powerPopups[upgrade.powerIndex];
    TryShowUnlockPopup();
}

void UIPowersUnlockPopups::TryShowUnlockPopup() {
    if (!currentData) return;
    Sibling<UIGeneralTechnology>()->lockWindow = true;
    const auto popup = Instantiate(POPUP_UNLOCK_PREFAB)->Get<UIUnlockPopupGeneric>();
    popup->SetData(*currentData);
    popup->onClosePopup.AddSingleCallback({this, &UIPowersUnlockPopups::OnPopupClose});
}

void UIPowersUnlockPopups::OnPopupClose() {
    Sibling<UIGeneralTechnology>()->lockWindow = false;
    // Without data, a direct call of TryShowUnlockPopup does nothing and leaves the window
    // unlocked.
    currentData = nullptr;
}

}  // namespace vallum
