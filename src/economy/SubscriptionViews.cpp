/*
 * Fills the cells, popup and page of the subscription windows from TimeLapseModel tracks.
 * SubscriptionViewController passes its tracks to the static Fill, which gives cells their track
 * and a callback; OpenInfo sends the track's rewards back through that callback to one popup kept
 * by the page. A cell holds a copy of its track, so Claim looks up the manager's own track by id
 * and copies the outcome back. Initialize must come before UpdateView, which reads the copy
 * through value() and so throws when there is none.
 */
#include "economy/SubscriptionViews.h"

#include "battle/Touch_Battle.h"
#include "data/ColorConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/ResourcesConstants.h"
#include "economy/EconomyTools.h"
#include "economy/StoreHelper.h"
#include "economy/StorePopups.h"
#include "economy/SubscriptionManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineIAP.h"

namespace vallum {
namespace {

using namespace ColorConstants;
using namespace Economy;
using ConfigPrefsController::subscriptionManager;

constexpr int kHoursPerWeek = 168;

// Gives the first line of a gift's title: 24 hours yields the daily text, 168 the weekly one, and
// 0 or less no line at all.
std::string IntervalLine(int hours) {
    return hours <= 0 ? "" : Translate(hours < kHoursPerWeek ? "STORE/daily" : "STORE/weekly") + "\n";
}

Color TrackColor(ItemType type) {
    if (type == ItemType::GEMS) return STORE_GEMS;
    return type == ItemType::GOLD || type == ItemType::PACKGOLD ? STORE_GOLD : Color::White();
}

}  // namespace

// The caller owns the handle. CloseWindow only hides the popup, so later calls reuse the same
// object and just fill in the new items.
void PopupSubscriptionInfo::Open(Handle<Object>& kept, const List<StoreItemDefinition>& items) {
    if (!kept) kept = Instantiate(ResourcesConstants::CANVAS_EMPEROR_INFO);
    kept->SetActive(true);
    kept->Get<PopupSubscriptionInfo>()->Initialize(items);
}

void PopupSubscriptionInfo::Initialize(const List<StoreItemDefinition>& items) {
    for (int i = 0; i < infoItems.Count(); ++i) {
        // The number of cells is fixed: with five cells and three items the last two are hidden,
        // and items beyond the last cell are not listed.
        items.HasIndex(i) ? infoItems[i]->Initialize(items[i]) : Show(*infoItems[i], false);
    }
}

void PopupSubscriptionInfo::CloseWindow() {
    Owner().SetActive(false);
    Touch_Battle::IsWindowSmallOpen = false;
}

void SubscriptionGiftController::Initialize(const TimeLapseModel& track, ShowInfoCallback showInfo) {
    track_ = track;
    showInfoCallback_ = std::move(showInfo);
}

// Buffs take their texts from ShowBuff and return early, since they are described by a percentage
// and not by an amount.
void SubscriptionGiftController::UpdateView() {
    const TimeLapseModel& track = track_.value();
    const ItemType type = track.itemType();
    Show(*btnInfo, type == ItemType::BOOST);
    Show(*amountText, type != ItemType::BUFF && type != ItemType::PACKGOLD);
    Show(*descriptionText, type == ItemType::BUFF);
    if (type == ItemType::BUFF) return ShowBuff();

    // Index 0 exists for any track: the TimeLapseModel constructor adds either a non-empty list of
    // rewards or the single item.
    const StoreItemDefinition& first = track.itemRewards()[0];
    const bool isCurrency = type == ItemType::GEMS || type == ItemType::GOLD;
    const Color color = TrackColor(type);
    const std::string suffix = type == ItemType::PACKGOLD ? " " + first.itemId : "";
    SetText(*titleText, IntervalLine(track.intervalHours()) + " " + Translate("STORE/" + LowerName(type)) + suffix,
            color);
    // Currencies show how much is given, other kinds how many rewards there are: 500 gems read "X
    // 500", a track of three boosts reads "X 3".
    SetText(*amountText, "X " + ToText(isCurrency ? ToInt(first.amount) : track.itemRewards().Count()), color);
    icon->sprite = Icon("icon_" + LowerName(type));
}

// The percentage is worked out from the item's id; the track's amount plays no part.
void SubscriptionGiftController::ShowBuff() {
    const std::string& id = track_->itemId();
    for (const BuffType type : BuffTypes(id)) {
        const Color color = type == BuffType::UNITSDAMAGE ? STORE_BUFF_UNITS : STORE_BUFF_SKILLS;
        SetText(*titleText, Translate(BuffKey(type), BuffPercent(id)), color);
        SetText(*descriptionText, Translate(BuffKey(type) + "_description", BuffPercent(id)), color);
    }
    icon->sprite = Icon("icon_" + id);
}

// Does nothing before Initialize or after Reset, when the cell has no track.
void SubscriptionGiftController::OpenInfo() {
    if (track_) showInfoCallback_(track_->itemRewards());
}

// Fill reaches this through the virtual call, so a claim cell sets up its button and countdown
// without Fill knowing its kind.
void SubscriptionClaimGiftController::Initialize(const TimeLapseModel& track, ShowInfoCallback showInfo) {
    SubscriptionGiftController::Initialize(track, std::move(showInfo));
    UpdateTimeLapseView();
}

void SubscriptionClaimGiftController::Claim() {
    // The claim has to change the manager's track; changing the cell's copy would leave the real
    // counters as they were.
    TimeLapseModel* track = track_ ? subscriptionManager.FindTrack(track_->id()) : nullptr;
    const bool claimed = track && subscriptionManager.Claim(*track);
    // Copied back even when the claim is refused, so that the view shows the manager's current
    // state. It precedes the gifts because ShowGiftedItems takes the updated claimed count.
    if (track) track_ = *track;
    if (claimed) {
        StoreHelper::Instance().GivePurchasedItems(track_->itemRewards());
        StoreHelper::Instance().ShowGiftedItems(track_->claimed, track_->itemRewards());
    }
    if (track_) UpdateTimeLapseView();
}

void SubscriptionClaimGiftController::UpdateTimeLapseView() {
    const TimeLapseModel& track = track_.value();
    // Another claim can come only from an active, unexpired subscription, and only if the track
    // repeats or was never collected. With an interval of 0 and one gift collected, neither button
    // nor countdown remains.
    const bool hasMoreToCome = subscriptionManager.IsActiveSubscription() && !subscriptionManager.IsExpired() &&
                               (track.claimed == 0 || track.intervalHours() != 0);
    Show(*claimButton, track.claims > 0);
    // A waiting claim hides the countdown, so the two are never shown together.
    remainTimeGO->SetActive(track.claims <= 0 && hasMoreToCome);
    if (remainTimeGO->ActiveSelf()) UpdateTime(track.nextClaimDate - Platform().GetServerTime());
}

// Shows only the largest unit that is not zero: 2 days and 5 hours read as 2 days, 3 hours and 40
// minutes as 3 hours.
void SubscriptionClaimGiftController::UpdateTime(TimeSpan remain) {
    const std::pair<int, const char*> parts[] = {
        {remain.Days(), "STORE/days"}, {remain.Hours(), "STORE/hours"}, {remain.Minutes(), "STORE/minutes"}};
    for (const auto& [count, key] : parts) {
        if (count > 0) return remainTimeText->SetText(FormatText("{0} {1}", count, Translate(key)));
    }
}

void SubscriptionViewController::Initialize(const SubscriptionModel& subscription) {
    const SubscriptionDefinition& definition = subscription.definition;
    Log::Info("[SubscriptionViewController] Initialize {}", definition.id);
    // The trial and the plain buy button exclude each other; a player who has already subscribed
    // on a trial gets the buy button.
    const bool offersTrial = subscription.HasTrial() && !PlayerPrefsController::hasSubscribedOnTrial();
    const std::string price = Purchases().GetPrice(definition.iapName);
    buyButtonGO->SetActive(!offersTrial);
    buyButtonText->SetText(price);
    trialGO->SetActive(offersTrial);
    trialText->SetText(Translate("STORE/free_trial_description", definition.trialDays, price));
    subtitleGO->SetActive(subscription.HasBonus());
    subtitleText->SetText(Translate("STORE/subscribe_bonus", ToInt(definition.bonus.amount)));
    // The cells share one callback and so one popup, the one held in canvasInfo_.
    SubscriptionGiftController::Fill(susbcriptionGroupViews, subscription.timeLapseModels,
                                     {this, &SubscriptionViewController::ShowInfo});
}

void SubscriptionGiftController::Fill(const List<Handle<SubscriptionGiftController>>& cells,
                                      const List<TimeLapseModel>& tracks, const ShowInfoCallback& showInfo) {
    // Runs over the cells, not the tracks: three cells and two tracks leave the third cell hidden,
    // and tracks without a cell are not shown.
    for (int i = 0; i < cells.Count(); ++i) {
        Show(*cells[i], tracks.HasIndex(i));
        if (!tracks.HasIndex(i)) continue;
        cells[i]->Initialize(tracks[i], showInfo);
        cells[i]->UpdateView();
    }
}

// The sprite's name is the bare lower-case type, without the "icon_" that gift cells put in front.
void EmperorSlotItem::Initialize(ItemType itemType, const std::string& amountOrId) {
    imgIcon->sprite = Icon(LowerName(itemType));
    txtTitle->SetText(amountOrId);
}

}  // namespace vallum
