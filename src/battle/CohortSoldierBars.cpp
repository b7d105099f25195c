/*
 * Shows a soldier's health and armour as bars that appear on a wound, slide to the new share and
 * hide again. InitializeBars records the full armour and sets the starting scales, so it has to
 * run after the stats are filled in. Hitted then asks for the bars after each wound that counts.
 */
#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace vallum {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kShownSeconds = 3;

/// Slides a bar to its new scale, and has it hidden a while later: at once when nothing is left.
void Slide(Object& bar, Vec3 scale, bool empty, Callback<> hide) {
    // Cancelling first also stops the hiding set by an earlier wound, which would otherwise cut
    // this showing short.
    Tweens::Cancel(bar);
    Tweens::Scale(bar, scale, kSlideSeconds).With(Ease::InOutSine).Unscaled();
    Tweens::Delay(bar, empty ? kSlideSeconds : kShownSeconds, std::move(hide)).Unscaled();
}

}  // namespace

void CohortSoldier::InitializeBars() {
    if (transformHealth) {
        transformHealth->SetLocalScale(kFullBar);
        rendererHealth_->color = cohortParent->BarColor();
        FinishedShowingHealthDamage();
    }
    fullArmor_ = statsARMOR;
    if (transformArmorMask) transformArmorMask->SetLocalScale(kZero);
    if (objectArmor) objectArmor->SetActive(statsARMOR > 0);
    if (transformMainBarArmor) transformMainBarArmor->SetActive(false);
    RotationDamage();
}

void CohortSoldier::ShowHealthDamage() {
    rendererHealth_->visible = rendererHealthBack->visible = true;
    const Cohort& cohort = *cohortParent;
    // Humans had their defence folded into health, so it belongs to the full bar. With 80 health
    // and 20 defence, 50 left gives 0.5 and an x scale of 0.235.
    const float full = cohort.statsHP + (cohort.faction == Faction::Humans ? cohort.statsDEF : 0);
    const float share = Clamp01(statsHP / full);
    Slide(*transformHealth, kFullBar * Vec3(share, 1, 1), share == 0,
          {this, &CohortSoldier::FinishedShowingHealthDamage});
}

void CohortSoldier::FinishedShowingHealthDamage() {
    rendererHealth_->visible = rendererHealthBack->visible = false;
}

void CohortSoldier::ShowArmorDamage() {
    objectArmor->SetActive(true);
    const float share = Clamp01(statsARMOR / fullArmor_);
    // InitializeBars set the whole mask to zero. Width and depth are restored at once so that the
    // height alone slides.
    transformArmorMask->SetLocalScale({1, transformArmorMask->LocalScale().y, 1});
    // The mask runs from 0 at full armour to -1 at none: 10 left of 40 gives 0.25 - 1 = -0.75.
    Slide(*transformArmorMask, {1, share - 1, 1}, share == 0, {this, &CohortSoldier::FinishedShowingArmorDamage});
}

void CohortSoldier::FinishedShowingArmorDamage() {
    objectArmor->SetActive(false);
}

void CohortSoldier::RotationDamage() {
    if (!transformHealth) return;
    constexpr float kArmorLead = -20;
    const bool towardsHigherX = Owner().Right().x > 0;
    // The angle is local and makes up for his own half turn: at home, facing lower x, 180 + 180
    // brings the bar back to 0.
    const float yaw = MainController::IsAtHome() ? (towardsHigherX ? 0 : 180) : (towardsHigherX ? 220 : 35);
    transformMainHealth->SetLocalRotation(Euler(0, yaw, 0));
    if (objectArmor) objectArmor->SetLocalRotation(Euler(0, yaw + kArmorLead, 0));
}

}  // namespace vallum
