/*
 * Turns the general to suit the attack screen or the defence, puts his sprite at sorting order 0
 * when invading, and triggers his gesture on request.
 */
#include "battle/WallGeneral.h"

#include "battle/MainController.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace vallum {

void WallGeneral::OnCreate() {
    const bool invading = MainController::worldScreen == WorldScreen::Attack;
    mySpriteTransform->SetLocalRotation(Euler(0, invading ? 200 : 340, 0));
    if (invading) mySpriteTransform->GetBelow<SpriteRenderer>()->sortingOrder = 0;
}

void WallGeneral::GiveOrder() {
    myAnimator->SetTrigger("Order");
}

}  // namespace vallum
