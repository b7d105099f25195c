/*
 * Sells the two subscriptions. Initialize starts listening to the purchase service and opens the
 * first tab, ChangeTab remembers the product of the chosen tab, and Subscribe buys that product.
 * The outcome arrives later in OnSubscribed or OnRestored, which update the shared
 * subscriptionManager and close the window. Closing removes both listeners, so purchase events are
 * handled only between Initialize and CloseStore.
 */
#include "economy/EmperorGiftsController.h"

#include "data/ColorConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "economy/EmperorIconController.h"
#include "economy/StoreHelper.h"
#include "economy/SubscriptionManager.h"
#include "economy/SubscriptionViews.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineIAP.h"

namespace vallum {

using namespace Economy;
using ConfigPrefsController::subscriptionManager;

void EmperorGiftsController::Initialize() {
    // Drops the listeners of an earlier opening, so that one purchase is not handled twice when
    // the window is set up again without having been closed.
    StopListening();
    Purchases().onSubscribe.AddCallback({this, &EmperorGiftsController::OnSubscribed});
    Purchases().onRestoreSubscription.AddCallback({this, &EmperorGiftsController::OnRestored});
    weeklyController->Initialize(subscriptionManager.weeklySubscription.value());
    monthlyController->Initialize(subscriptionManager.monthlySubscription.value());
    ChangeTab(0);
}

void EmperorGiftsController::ChangeTab(int index) {
    Tabs{tabs, tabContents, *tabsBehindParent, *tabsFrontParent, tabOffImg, tabOnImg}.Select(index);
    for (int tab = 0; tab < tabs.Count(); ++tab) {
        tabs[tab]->label->color = tab == index ? ColorConstants::EMPEROR_GIFT_TAB_TEXT_ON_COLOR : Color::White();
    }
    // Index 0 stands for the weekly tab; every other index selects the monthly subscription.
    const auto& subscription =
        index == 0 ? subscriptionManager.weeklySubscription : subscriptionManager.monthlySubscription;
    currentIapName_ = subscription.value().definition.iapName;
}

void EmperorGiftsController::Subscribe() {
    Platform().PurchaseByName(currentIapName_);
}

void EmperorGiftsController::Restore() {
    Purchases().RestoreTransactions();
}

void EmperorGiftsController::ShowPrivacy() {
    Platform().ShowPrivacyPolicy();
}

void EmperorGiftsController::OnSubscribed(const std::string& iapName) {
    subscriptionManager.RestoreSubscription(iapName);
    Log::Info("[EmperorGift] EmperorGiftController.OnSubscribed: Subcribed to {}",
              PlayerPrefsController::subscriptionId());
    if (!PlayerPrefsController::subscriptionInTrial()) subscriptionManager.UpdateTimeLapsesGifts();
    // Asked once and kept, so that giving the bonus and showing it always go together, whatever
    // changes in between.
    const bool hasBonus = subscriptionManager.HasBonus();
    if (hasBonus) StoreHelper::Instance().GivePurchasedItem(subscriptionManager.GetBonus());
    // Closing clears the window flags, so the bonus is shown afterwards.
    CloseStore();
    if (hasBonus) StoreHelper::Instance().ShowPurchasedItem(subscriptionManager.GetBonus());
}

void EmperorGiftsController::OnRestored(const std::string& iapName) {
    // An empty name restores nothing: the window stays open and goes on listening.
    if (iapName.empty()) return;
    subscriptionManager.RestoreSubscription(iapName);
    CloseStore();
}

// The callbacks are built anew from the same object and methods, so they must name exactly those
// that Initialize added.
void EmperorGiftsController::StopListening() {
    Purchases().onSubscribe.RemoveCallback({this, &EmperorGiftsController::OnSubscribed});
    Purchases().onRestoreSubscription.RemoveCallback({this, &EmperorGiftsController::OnRestored});
}

void EmperorGiftsController::CloseStore() {
    StopListening();
    Hide();
    // Closing without a subscription leaves the icon as it was.
    if (subscriptionManager.IsActiveSubscription()) Display().iconEmperorController->Show();
}

}  // namespace vallum
