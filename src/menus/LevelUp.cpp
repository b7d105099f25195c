/*
 * Runs two notices of a new level: a window that holds IsWindowBigOpen from its creation until
 * ButtonClose, and a banner that times its own end.
 */
#include "menus/LevelUp.h"

#include "battle/Touch_Battle.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

namespace vallum {
namespace {

constexpr float kSecondsShown = 3, kSecondsFading = 1;

}  // namespace

void WindowLevelUp::OnCreate() {
    Touch_Battle::IsWindowBigOpen = true;
}

void WindowLevelUp::InitializeWindow(int messageID) {
    const Array<std::string, 3> texts{textUpgradeSoldier, textUpgradeMercenary, textUpgradeCohort};
    if (texts.HasIndex(messageID)) textUpgradeReceived->SetText(texts[messageID]);
}

void WindowLevelUp::ButtonClose() {
    Touch_Battle::IsWindowBigOpen = false;
    Destroy(Owner());
}

void AnimationLevelUp::OnStart() {
    // Unscaled time lets the three seconds pass even while the game is slowed or paused.
    Tweens::Delay(Owner(), kSecondsShown, {this, &AnimationLevelUp::CloseAnimation}).Unscaled();
}

void AnimationLevelUp::CloseAnimation() {
    const auto anim = Sibling<Animator>();
    // Without an animator the banner stays, since the delay that removes it is started only after
    // the trigger, one second ahead.
    if (!anim) return;
    anim->SetTrigger("Destroy");
    Tweens::Delay(Owner(), kSecondsFading, {this, &AnimationLevelUp::DestroyMe}).Unscaled();
}

}  // namespace vallum
