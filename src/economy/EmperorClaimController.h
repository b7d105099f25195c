#pragma once

#include "data/Definitions.h"
#include "economy/BigWindow.h"
#include "economy/EconomyWidgets.h"

namespace vallum {

class SubscriptionGiftController;

/// The window in which a subscriber collects the gifts.
class EmperorClaimController : public BigWindow {
public:
    Handle<Label> descriptionText;
    List<Handle<SubscriptionGiftController>> claimGroupItemControllers;

    void Initialize();
    void ShowInfo(const List<StoreItemDefinition>& items);
    void CloseStore() override;

private:
    Handle<Object> canvasInfo;
};

}  // namespace vallum
