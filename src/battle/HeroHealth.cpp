/*
 * Keeps a hero's bar beside its soldier and scales the front by the share of health left, measured
 * against the health found in OnStart.
 */
#include "battle/HeroHealth.h"

#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "engine/render/SpriteRenderer.h"

namespace vallum {

void HeroHealth::OnCreate() {
    front_ = healthBarFrontTransform->Get<SpriteRenderer>();
    back_ = Sibling<SpriteRenderer>();

    const bool invasion = !MainController::IsAtHome();
    const bool siege = mySoldier->cohortParent->type == CohortType::Siege;
    initialPosition_ = transformHealthExample[invasion ? 1 : 0]->LocalPosition();
    Owner().SetLocalPosition(initialPosition_);
    Owner().SetLocalRotation(Euler(0, invasion ? 20 : siege ? 160 : 340, 0));
}

void HeroHealth::OnStart() {
    front_->color = mySoldier->cohortParent->BarColor();
    initialHP_ = mySoldier->statsHP;
}

void HeroHealth::OnFrame() {
    // Only the renderers are switched off here, so the bar can return with the next battle; death
    // deactivates the whole object.
    front_->visible = back_->visible = MainController::worldScreen != WorldScreen::Upgrade;
    if (!front_->visible) return;
    if (mySoldier->statsHP <= 0) return Owner().SetActive(false);

    // An invasion turns the offset half a circle about the vertical axis: (1, 2, 3) becomes (-1,
    // 2, -3).
    const Vec3 mirror = MainController::IsAtHome() ? kOne : Vec3(-1, 1, -1);
    Owner().SetPosition(mySoldier->Position() + initialPosition_ * mirror);
    // Health above the starting value still shows a full bar.
    const float share = Clamp01(mySoldier->statsHP / initialHP_);
    healthBarFrontTransform->SetLocalScale(CohortSoldier::kFullBar * Vec3(share, 1, 1));
}

}  // namespace vallum
