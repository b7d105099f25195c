/*
 * Mirrors the bank's accumulated reward in its icon, refreshing only when the controller's
 * IsChecked flag has been cleared.
 */
#include "economy/UIBankIcon.h"

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/BankController.h"
#include "economy/EconomyTools.h"
#include "framework/QuarnInjector.h"

namespace vallum {

void UIBankIcon::OnCreate() {
    QuarnInjector::the().SetObject<UIBankIcon>(this);
    SetIconGlow(false);
}

void UIBankIcon::OnDestroy() {
    QuarnInjector::the().RemoveObject<UIBankIcon>();
}

void UIBankIcon::OnFrame() {
    if (MainController::worldScreen != WorldScreen::Upgrade || !BankController::RewardCalculated) return;
    // The exchange sets the flag as it reads it, so one clearing leads to one refresh and not to
    // one per frame.
    if (!std::exchange(Inject<BankController>()->IsChecked, true)) UpdateIconStatus();
}

void UIBankIcon::UpdateIconStatus() {
    SetIconGlow(false);
    if (!BankController::RewardCalculated) return;
    const BankController& bank = *Inject<BankController>();
    // At least 1, to keep the division below valid. A reward of 50 with a capacity of 200 gives a
    // fill of 0.25.
    const int pending = bank.GetRewardAccumulated(), capacity = std::max(bank.GetMaxReward(-1), 1);
    ShowState(pending >= 1, pending >= capacity, Clamp01(static_cast<float>(pending) / capacity));
    SetIconGlow(pending >= capacity);
}

void UIBankIcon::OnGlowing() {
    // The tutorial is tested first, so a glow before its end does not use up the single camera
    // move.
    if (PlayerPrefsController::bankTutorialDone() && !std::exchange(ConfigPrefsController::bankCameraMoved, true))
        MoveCamera();
}

void UIBankIcon::MoveCamera() {
    Economy::GlideHomeCamera(Touch_Battle::CAMERA_LIMIT_LEFT, 1);
}

}  // namespace vallum
