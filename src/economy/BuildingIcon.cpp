/*
 * Draws a building's icon from the state its subclass passes to ShowState, and animates the fill
 * when a reward is collected.
 */
#include "economy/BuildingIcon.h"

#include "economy/EconomyTools.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "interface/UIController.h"

namespace vallum {

bool BuildingIcon::iconGlow() const {
    return imageIconGlow->Owner().ActiveSelf();
}

void BuildingIcon::SetIconGlow(bool on) {
    const bool wasOn = iconGlow();
    imageIconGlow->Owner().SetActive(on);
    // The icon's state is drawn again every second; only a glow that comes on is news.
    if (on && !wasOn) OnGlowing();
}

void BuildingIcon::ShowState(bool holding, bool full, float fill) {
    // The flags serve as indices: false picks the first sprite, true the second.
    imageButtonStatus->sprite = spriteButtonStatus[holding];
    imageBackground->sprite = spriteButtonBackground[full];
    imageButtonFill->fillAmount = fill;
}

void BuildingIcon::AnimationPayReward() {
    // Refreshed first, so that the fill runs down from the current state; the finishing step
    // refreshes again, since the animation leaves the fill at 0.
    UpdateIconStatus();
    Tweens::Value(Owner(), imageButtonFill->fillAmount, 0, 0.5f,
                  {this, [this](float fill) { imageButtonFill->fillAmount = fill; }})
        .Unscaled()
        .Then({this, &BuildingIcon::AnimationPayRewardFinished});
}

void BuildingIcon::AnimationPayRewardFinished() {
    UpdateIconStatus();
    Economy::Display().UpdateUIUpgrade();
}

}  // namespace vallum
