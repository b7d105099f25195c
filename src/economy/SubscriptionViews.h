#pragma once

#include <optional>

#include "economy/EconomyWidgets.h"
#include "economy/TimeLapseModel.h"
#include "interface/MenuWindow.h"

// The parts of the two emperor's gift windows.

namespace vallum {

class PopupItemInfo;
class SubscriptionModel;

/// Lists the items of a gift track.
class PopupSubscriptionInfo : public MenuWindow {
public:
    List<Handle<PopupItemInfo>> infoItems;

    /// Shows the kept popup, or makes it first.
    static void Open(Handle<Object>& kept, const List<StoreItemDefinition>& items);
    void Initialize(const List<StoreItemDefinition>& items);
    void CloseWindow();

private:
    void OnBackKey() override { CloseWindow(); }
};

/// The cell of one gift track.
class SubscriptionGiftController : public Behaviour {
public:
    using ShowInfoCallback = Callback<const List<StoreItemDefinition>&>;

    Handle<Label> titleText, amountText, descriptionText;
    Handle<Image> icon;
    Handle<Button> btnInfo;

    /// Gives each cell its track, and hides the cells that are left over.
    static void Fill(const List<Handle<SubscriptionGiftController>>& cells, const List<TimeLapseModel>& tracks,
                     const ShowInfoCallback& showInfo);

    virtual void Initialize(const TimeLapseModel& track, ShowInfoCallback showInfo);
    void UpdateView();
    void OpenInfo();
    void Reset() { track_.reset(); }

protected:
    /// A copy; the manager's own is found by its id.
    std::optional<TimeLapseModel> track_;

private:
    void ShowBuff();

    ShowInfoCallback showInfoCallback_;
};

/// The same with a button to claim, or the time until the next claim.
class SubscriptionClaimGiftController : public SubscriptionGiftController {
public:
    Handle<Label> remainTimeText;
    Handle<Object> remainTimeGO;
    Handle<Button> claimButton;

    void Initialize(const TimeLapseModel& track, ShowInfoCallback showInfo) override;
    void Claim();
    void UpdateTimeLapseView();
    void UpdateTime(TimeSpan remain);
};

/// The page of one subscription: its price or its trial, its bonus and its tracks.
class SubscriptionViewController : public Behaviour {
public:
    Handle<Label> buyButtonText, trialText, subtitleText;
    Handle<Object> subtitleGO, buyButtonGO, trialGO;
    List<Handle<SubscriptionGiftController>> susbcriptionGroupViews;

    void Initialize(const SubscriptionModel& subscription);
    void ShowInfo(const List<StoreItemDefinition>& items) { PopupSubscriptionInfo::Open(canvasInfo_, items); }

private:
    Handle<Object> canvasInfo_;
};

/// A reward slot: the picture of a kind of item over an amount or an id.
class EmperorSlotItem : public Behaviour {
public:
    Handle<Label> txtTitle;
    Handle<Image> imgIcon;

    void Initialize(const RewardItemData& data) { Initialize(data.itemType, data.amountOrId); }
    void Initialize(ItemType itemType, const std::string& amountOrId);
};

}  // namespace vallum
