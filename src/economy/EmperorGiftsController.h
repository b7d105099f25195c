#pragma once

#include "economy/BigWindow.h"
#include "economy/EconomyWidgets.h"

namespace vallum {

class SubscriptionViewController;

/// The window that sells the weekly and the monthly subscription, each on its tab.
class EmperorGiftsController : public BigWindow {
public:
    Handle<Object> tabsBehindParent, tabsFrontParent;
    List<Handle<Button>> tabs;
    List<Handle<Object>> tabContents;
    Sprite tabOnImg, tabOffImg;
    Handle<SubscriptionViewController> weeklyController, monthlyController;

    void Initialize();
    void ChangeTab(int index);
    void Subscribe();
    void Restore();
    void ShowPrivacy();
    void CloseStore() override;

private:
    void StopListening();
    void OnSubscribed(const std::string& iapName);
    void OnRestored(const std::string& iapName);

    std::string currentIapName_;
};

}  // namespace vallum
