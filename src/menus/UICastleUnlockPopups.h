#pragma once

#include "engine/scene/Template.h"
#include "menus/CastleUpgradeController.h"
#include "menus/UIUnlockPopupGeneric.h"

namespace vallum {

/// Announces the ballista, the catapult or the archers that a purchase in the castle panel has just brought.
class UICastleUnlockPopups : public Behaviour {
public:
    static constexpr auto POPUP_UNLOCK_PREFAB = "UI/CanvasUnlockedGeneric";
    static constexpr int TOWERS_UNLOCK_LEVEL = CastleTrack::kFirstTowerWallLevel;
    static constexpr int ARCHERS_UNLOCK_LEVEL = 1;

    /// Levels of the wall.
    List<int> towerUnlockLevels{TOWERS_UNLOCK_LEVEL, 12, 30, 68, 88, 144};
    List<int> catapultUnlockLevels{CastleTrack::kFirstCatapultWallLevel, 78};
    UnlockGenericData towerPopup, catapultPopup, archerPopup;

    void TryShowPopupWall(CastleUpgrade upgrade);
    void TryShowPopupArchers(CastleUpgrade upgrade);
    static bool CheckSomethingUnlocked(int level, const List<int>& unlockLevels) {
        return unlockLevels.Contains(level);
    }

    void OnStart() override;

private:
    void TryShowUnlockPopup(const UnlockGenericData& data);
    void OnPopupClose();

    Handle<CastleUpgradeController> castleUpgradeController;
};

}  // namespace vallum
