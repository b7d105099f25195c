#pragma once

#include "data/UpgradeSignals.h"
#include "menus/UIUnlockPopupGeneric.h"

namespace vallum {

/// Beside `UIGeneralTechnology`, announces a power when its first level is bought.
class UIPowersUnlockPopups : public Behaviour {
public:
    static constexpr const char* POPUP_UNLOCK_PREFAB = "UI/CanvasUnlockedPower";
    static constexpr int POWER_UNLOCK_LEVEL = 1;

    /// War cry, boulder shower, arrow shower.
    Array<UnlockGenericData, 3> powerPopups;

    void TryShowPopup(PowerUpgrade upgrade);
    void TryShowUnlockPopup();
    void OnPopupClose();

    void OnStart() override;

private:
    const UnlockGenericData* currentData = nullptr;
};

}  // namespace vallum
