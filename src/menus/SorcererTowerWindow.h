#pragma once

#include "engine/ui/Toggle.h"
#include "interface/MenuWindow.h"

namespace vallum {

class SorcererTowerController;

/// What the two windows of the sorcerer tower share: how a potion is handed over, and the wish to be notified.
class SorcererTowerWindow : public MenuWindow {
public:
    Handle<Toggle> toggleNotification;

    /// Shows the potion that was collected last.
    void ShowItemPopup();
    virtual void RewardPopupCloseHandler();

    void OnCreate() override;

protected:
    /// Moves the current potion into the stock, which ends the first craft.
    void Collect();
    void StoreNotificationWish(bool wanted);
    /// Hides the window and clears that flag.
    void Hide(bool& windowFlag);

    Handle<SorcererTowerController> sorcererTowerController;
    Handle<Object> rewardPopup;

private:
    std::string potionCraftedName;
};

}  // namespace vallum
