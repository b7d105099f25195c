#pragma once

#include "data/Definitions.h"
#include "economy/BigWindow.h"
#include "economy/EconomyWidgets.h"
#include "framework/LayoutState.h"

namespace vallum {

/// One good of the timed offer.
class RewardItemController : public Behaviour {
public:
    Handle<Label> txtAmount, txtDescription;
    Handle<Image> imgIcon;

    void Initialize(ItemType type, const std::string& id, float count);
    void UpdateView();

private:
    ItemType itemType = ItemType::NONE;
    std::string itemId;
    float amount = 0;
};

/// The window of the timed offer that runs at the current server time.
class OfferController : public BigWindow {
public:
    Handle<LayoutState> layoutState;
    Handle<Label> titleText, descriptionText, discountText, priceText, buyNowText, priceOldText, remainingText;
    Handle<Image> picture;
    /// By `OfferType`.
    Array<Sprite, 4> pictures;
    List<Handle<RewardItemController>> items;

    void Initialize();
    void Buy();
    void CloseStore() override;
    void OnIAPConsumed(int index);
    void GiveItems();
    /// By the device's clock.
    static bool IsWeekend();

private:
    void ShowHeading();
    void ShowPrice();

    OfferDefinition offerDefinition;
    int finalPrice = 0;
};

}  // namespace vallum
