/*
 * Fills the window of gifts from the subscription that is active now, and closes it at once when
 * there is none. Initialize refreshes the shared subscriptionManager before reading from it, words
 * the description by trial or by period, and passes ShowInfo along with the gift cells as their
 * way back into this window.
 */
#include "economy/EmperorClaimController.h"

#include "data/ColorConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/EnumNames.h"
#include "economy/EconomyTools.h"
#include "economy/SubscriptionManager.h"
#include "economy/SubscriptionViews.h"
#include "engine/core/Log.h"
#include "engine/text/Translation.h"
#include "engine/ui/Label.h"

namespace vallum {

using namespace Economy;
using ConfigPrefsController::subscriptionManager;

void EmperorClaimController::Initialize() {
    subscriptionManager.UpdateSubscriptionInfo();
    const auto& active = subscriptionManager.activeSubscription;
    if (!active) {
        Log::Info("[EmperorClaimController] Subscription definition in null");
        return CloseStore();
    }
    if (subscriptionManager.IsInTrial()) {
        SetText(*descriptionText, Translate("STORE/free_trial"),
                ColorConstants::FREE_TRIAL_SUBSCRIPTION_DESCRIPTION_COLOR);
    } else {
        // The key is built from the lower-cased enum name, so each subscription type needs its own
        // translation that ends in "_subscription".
        const std::string period = ToLowerInvariant(NameOf(active->definition.subscriptionType));
        SetText(*descriptionText, Translate("STORE/" + period + "_subscription"),
                ColorConstants::SUBSCRIPTION_DESCRIPTION_COLOR);
    }
    SubscriptionGiftController::Fill(claimGroupItemControllers, active->timeLapseModels,
                                     {this, &EmperorClaimController::ShowInfo});
}

void EmperorClaimController::ShowInfo(const List<StoreItemDefinition>& items) {
    PopupSubscriptionInfo::Open(canvasInfo, items);
}

void EmperorClaimController::CloseStore() {
    for (const auto& cell : claimGroupItemControllers) cell->Reset();
    Hide();
    // Only a subscription that has ended and has no claims left is refreshed here; while claims
    // wait, its data stays as it is.
    if (!subscriptionManager.IsActiveSubscription() && subscriptionManager.GetTotalClaims() == 0) {
        subscriptionManager.UpdateSubscriptionInfo();
    }
}

}  // namespace vallum
