/*
 * Shows the gift icon and registers with the shared subscriptionManager for news of claims, so
 * that the badge can change while the icon is on screen.
 */
#include "economy/EmperorIconController.h"

#include "data/ConfigPrefsController.h"
#include "economy/SubscriptionManager.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"

namespace vallum {

using ConfigPrefsController::subscriptionManager;

void EmperorIconController::Show() {
    subscriptionManager.claimsEvent = {this, &EmperorIconController::ShowClaims};
    // Until the manager is initialized the count is taken as 0, which hides the badge.
    ShowClaims(subscriptionManager.Initialized() ? subscriptionManager.GetTotalClaims() : 0);
    Owner().SetActive(true);
}

void EmperorIconController::Hide() {
    Owner().SetActive(false);
}

void EmperorIconController::ShowClaims(int claims) {
    claimsText->SetText(ToText(claims));
    claimsGo->SetActive(claims > 0);
}

}  // namespace vallum
