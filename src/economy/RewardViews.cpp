/*
 * Drives three small reward views that do not depend on one another. The free gems popup holds a
 * shared flag for small windows from Initialize to CloseWindow, where the gems are paid; the other
 * two are set up once and keep no state of their own.
 */
#include "economy/RewardViews.h"

#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "engine/render/Camera.h"
#include "engine/text/Translation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SfxUIController.h"

namespace vallum {

void UIFreeGems::Initialize() {
    Touch_Battle::IsWindowSmallOpen = true;
    amountText->SetText("X" + ToText(ConfigPrefsController::gameBalance.freeGems));
}

void UIFreeGems::CloseWindow() {
    PlayInterfaceSound(SfxUI::ClickDefault);
    PlayerPrefsController::playerRubies += ConfigPrefsController::gameBalance.freeGems;
    PlayerPrefsController::gotFreeGems = true;
    // Written out after both changes, so that the gems and the mark that they were received are
    // saved together.
    Prefs::Flush();
    Touch_Battle::IsWindowSmallOpen = false;
    Destroy(Owner());
    onPopupClose.Dispatch();
}

void GemRewardDropAnimation::Initialize(int index) {
    constexpr float kSeconds = 1.25f, kRestingHeight = 0.5f;
    // Each index comes to rest one unit further along, which lines the gems up in a row.
    Tweens::MoveAxis(Owner(), 0, Camera::Main()->WorldToScreen(kZero).x + index, kSeconds)
        .With(Ease::InOutSine)
        .Unscaled();
    // Height has a tween of its own, so that only the fall bounces while the sideways movement
    // stays smooth.
    Tweens::MoveAxis(Owner(), 1, kRestingHeight, kSeconds).With(Ease::OutBounce).Unscaled();
}

void DailyItemController::Initialize(int dayIndex, ItemType itemType, const std::string& amountOrId) {
    imgIcon->sprite = Economy::Icon(Economy::LowerName(itemType));
    txtTitle->SetText(Translate("STORE/calendar_day", dayIndex));
    txtAmount->SetText(amountOrId);
}

}  // namespace vallum
