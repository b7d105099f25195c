#pragma once

#include "data/Enums.h"
#include "economy/EconomyWidgets.h"
#include "framework/QuarnSignal.h"

// Small pieces for templates that hand out or show a reward.

namespace vallum {

/// Gives the balance's free gems when it is closed.
class UIFreeGems : public Behaviour {
public:
    Handle<Label> amountText;
    QuarnSignal onPopupClose;

    void Initialize();
    void CloseWindow();
};

/// A gem that bounces to its place in a row.
class GemRewardDropAnimation : public Behaviour {
public:
    void Initialize(int index);
    void Collect() {}
};

/// One day of a calendar of gifts.
class DailyItemController : public Behaviour {
public:
    Handle<Label> txtTitle, txtAmount;
    Handle<Image> imgIcon;

    void Initialize(int dayIndex, ItemType itemType, const std::string& amountOrId);
};

}  // namespace vallum
