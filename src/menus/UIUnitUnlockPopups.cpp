/*
 * Chains the unlock popups of a node that has reached its top level. TryShowUnlockPopup opens one
 * popup and registers itself for its closing, so each closed popup brings the next.
 */
#include "menus/UIUnitUnlockPopups.h"

#include "engine/scene/Template.h"
#include "interface/UIUnitsTechnology.h"

namespace vallum {

void UIUnitUnlockPopups::OnStart() {
    Sibling<UIUnitsTechnology>()->onUnitUpgrade.AddCallback({this, &UIUnitUnlockPopups::TryShowPopup});
}

void UIUnitUnlockPopups::TryShowPopup(UnitUpgrade upgrade) {
    if (upgrade.level != UNIT_MAX_LEVEL || !popupEnabled) return;
    currentData = &popupTable[static_cast<int>(upgrade.type)][upgrade.cardSelected];
    currentIndex = 0;
    TryShowUnlockPopup();
}

void UIUnitUnlockPopups::TryShowUnlockPopup() {
    // With two unlocks the third call finds index 2 and lets the tree close again; an empty list
    // does so at the first call.
    const bool exhausted = !currentData || currentIndex >= currentData->unlocks.size();
    Sibling<UIUnitsTechnology>()->SetCloseAvailable(exhausted);
    if (exhausted) {
        currentData = nullptr;
        return;
    }
    const auto popup = Instantiate(POPUP_PREFAB_PATH)->Get<UIUnlockPopupGeneric>();
    popup->SetData(currentData->unlocks[currentIndex++]);
    popup->onClosePopup.AddSingleCallback({this, &UIUnitUnlockPopups::TryShowUnlockPopup});
}

}  // namespace vallum
