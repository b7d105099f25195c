/*
 * Listens for wall and archer upgrades and opens a popup when the new level is an unlock level.
 * While the popup is open, the castle panel may not be closed and the battle counts as covered.
 * Closing the popup releases the panel and sets the battle flag to match whether the panel still
 * shows.
 */
#include "menus/UICastleUnlockPopups.h"

#include "battle/Touch_Battle.h"
#include "framework/QuarnInjector.h"

namespace vallum {

void UICastleUnlockPopups::OnStart() {
    castleUpgradeController = Inject<CastleUpgradeController>();
    castleUpgradeController->onWallUpgrade.AddCallback({this, &UICastleUnlockPopups::TryShowPopupWall});
    castleUpgradeController->onArchersUpgrade.AddCallback({this, &UICastleUnlockPopups::TryShowPopupArchers});
}

void UICastleUnlockPopups::TryShowPopupWall(CastleUpgrade upgrade) {
    // The catapult list is asked first, so a level in both lists would announce only the catapult.
    // Level 78 shows the catapult popup, level 12 the tower popup.
    if (CheckSomethingUnlocked(upgrade.level, catapultUnlockLevels)) {
        TryShowUnlockPopup(catapultPopup);
    } else if (CheckSomethingUnlocked(upgrade.level, towerUnlockLevels)) {
        TryShowUnlockPopup(towerPopup);
    }
}

void UICastleUnlockPopups::TryShowPopupArchers(CastleUpgrade upgrade) {
    if (upgrade.level == ARCHERS_UNLOCK_LEVEL) TryShowUnlockPopup(archerPopup);
}

void UICastleUnlockPopups::TryShowUnlockPopup(const UnlockGenericData& data) {
    castleUpgradeController->SetCloseAvailable(false);
    Touch_Battle::IsWindowBigOpen = true;
    const Handle<UIUnlockPopupGeneric> popup = Instantiate(POPUP_UNLOCK_PREFAB)->Get<UIUnlockPopupGeneric>();
    popup->SetData(data);
    popup->onClosePopup.AddSingleCallback({this, &UICastleUnlockPopups::OnPopupClose});
}

void UICastleUnlockPopups::OnPopupClose() {
    castleUpgradeController->SetCloseAvailable(true);
    // The panel is still a big window: were the flag cleared, the back key that closes it would also pause the game.
    Touch_Battle::IsWindowBigOpen = castleUpgradeController->castlePanel->ActiveSelf();
}

}  // namespace vallum
