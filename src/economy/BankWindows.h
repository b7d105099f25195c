#pragma once

#include "economy/EconomyWidgets.h"
#include "economy/VideoWait.h"
#include "interface/MenuWindow.h"

// The bank's windows.

namespace vallum {

class BankController;
class UIController;

/// Shows what the bank yields now and at its next level, and sells that level. It stays open until a bank is built.
class UIBankMenu : public MenuWindow {
public:
    static inline bool bankWindowOpen = false;

    Handle<Label> textLevelActual, textPercentageActual, textPercentageNext, textIncomeActual, textIncomeNext;
    Handle<Label> textIncomeMaxActual, textIncomeMaxNext, textPrice, textFree;
    Handle<Object> buyIcon, areaNotification, closeButton;
    Handle<Toggle> toggleNotification;
    Handle<Button> buttonUpgrade;
    Handle<Image> levelBar, imageGlowUpgrade;
    float timeAnimationGlow = 0.4f;

    void Initialize();
    void UpdateWindow();
    void ButtonUpgrade();
    void ButtonClose();
    void ButtonNotification(bool isOn);

    bool buyUpgradeGlow() const;
    void SetUpgradeGlow(bool on = true);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnBackKey() override { ButtonClose(); }
};

/// Offers a video for more than the gold that waits in the bank.
class BankVideo : public Behaviour {
public:
    Handle<Label> textReward;

    void Initialize();
    void ButtonVideo();
    void ButtonClose();
    void GiveReward(bool giveExtra);
    void CloseWindow();

    void OnFrame() override;

private:
    VideoWait video_;
};

/// Announces the bank, and lets its icon glow until its window has been opened.
class UIBankUnlocked : public Behaviour {
public:
    void CloseWindow();
    void OnBankOpen();
    void MoveCamera();

    void OnStart() override;
};

/// Stands in for the bank's window while there is no server time.
class BankConnectionUI : public MenuWindow {
public:
    void Initialize(BankController* bankController, UIController* display);
    void CloseWindow();

private:
    void OnBackKey() override { CloseWindow(); }

    Handle<UIController> uiController;
};

}  // namespace vallum
