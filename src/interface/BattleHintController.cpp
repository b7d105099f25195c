/*
 * Counts the time since a wave began and, when battleHintTime passes without a unit being sent
 * out, brings the spawn panel to the front and opens a tutorial popup. The wave start signal sets
 * hintTimer going, OnFrame advances it, and a spawn or the end of the wave empties it and destroys
 * the popup.
 */
#include "interface/BattleHintController.h"

#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "data/ConfigPrefsController.h"
#include "engine/core/Time.h"
#include "framework/CanvasFrontlineUtil.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "tutorials/UIWindowTutorial.h"

namespace vallum {

void BattleHintController::OnCreate() {
    QuarnInjector::the().SetObject<BattleHintController>(this);
}

void BattleHintController::OnFrame() {
    if (!_battleHintEnabled || !hintTimer) return;
    *hintTimer += Time::Delta();
    if (*hintTimer < battleHintTime) return;
    // Emptied before the popup is made, so the hint comes once per wave start and not again on
    // each later frame.
    hintTimer.reset();
    CanvasFrontlineUtil::SendUIInstanceToFront(*Inject<UIController>()->unitSpawnPanel);
    CreatePopup();
}

void BattleHintController::OnDestroy() {
    QuarnInjector::the().RemoveObject<BattleHintController>();
}

void BattleHintController::SetBattleHintEnabled(bool enabled) {
    // The exchange stores the new value and yields the old one, so repeating a call with the same
    // value cannot add the callbacks twice.
    if (std::exchange(_battleHintEnabled, enabled) == enabled) return;
    const auto listen = [&](QuarnSignal& signal, void (BattleHintController::*operation)()) {
        enabled ? signal.AddCallback({this, operation}) : signal.RemoveCallback({this, operation});
    };
    listen(Inject<MainController>()->onWaveStart, &BattleHintController::OnWaveStart);
    listen(Inject<MainController>()->onWaveEnd, &BattleHintController::OnUnitSpawn);
    listen(Inject<UpgradesController>()->onPlayerUnitSpawn, &BattleHintController::OnUnitSpawn);
}

void BattleHintController::OnUnitSpawn() {
    hintTimer.reset();
    Destroy(currentPopup);
}

void BattleHintController::CreatePopup() {
    currentPopup = Instantiate(PATH_POPUP);
    LimitFreeze(*currentPopup);
}

void BattleHintController::LimitFreeze(Object& popup) {
    const float needed = ConfigPrefsController::gameBalance.spawnTimeRequiredPerUnit;
    // The flag is only ever cleared here; once timeSpawn reaches the needed time, the popup keeps
    // its own setting.
    if (Inject<UpgradesController>()->timeSpawn < needed) popup.Get<UIWindowTutorial>()->freezeGame = false;
}

}  // namespace vallum
