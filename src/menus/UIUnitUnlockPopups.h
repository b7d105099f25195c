#pragma once

#include "data/UpgradeSignals.h"
#include "menus/UIUnlockPopupGeneric.h"

namespace vallum {

/// Beside `UIUnitsTechnology`, announces one after another the units that a completed node has opened.
class UIUnitUnlockPopups : public Behaviour {
public:
    static constexpr const char* POPUP_PREFAB_PATH = "UI/CanvasUnlockedGeneric";
    static constexpr int UNIT_MAX_LEVEL = 3;

    bool popupEnabled = true;
    /// By `UnitType`, then by node. Only the `unlocks` of an entry are shown.
    Array<List<UnlockGenericData>, 5> popupTable;

    void TryShowPopup(UnitUpgrade upgrade);
    void TryShowUnlockPopup();
    void PopupAvailable(bool available) { popupEnabled = available; }

    void OnStart() override;

private:
    const UnlockGenericData* currentData = nullptr;
    std::size_t currentIndex = 0;
};

}  // namespace vallum
