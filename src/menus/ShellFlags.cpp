/*
 * Writes the battle, map and exit window flags, and undoes a pause by also hiding the banner and
 * restoring normal time.
 */
#include "menus/ShellFlags.h"

#include "battle/Touch_Battle.h"
#include "engine/core/Time.h"
#include "framework/QuarnInjector.h"
#include "map/Touch_Map.h"
#include "menus/UIWindowExit.h"
#include "services/QuarnEngine.h"

namespace vallum {

void SetSceneCovered(bool covered) {
    // Both flags change together, so callers need not know which scene is running.
    Touch_Battle::IsWindowBigOpen = covered;
    Touch_Map::IsWindowOpen = covered;
}

void LeavePause() {
    Inject<QuarnEngine>()->HideMediationBanner();
    Time::SetScale(1);
    SetSceneCovered(false);
    Touch_Battle::IsWindowSmallOpen = false;
    UIWindowExit::IsWindowOpen = false;
}

}  // namespace vallum
