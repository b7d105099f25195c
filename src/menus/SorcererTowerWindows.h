#pragma once

#include "economy/EconomyWidgets.h"
#include "economy/VideoWait.h"

// The windows of the sorcerer's tower.

namespace vallum {

/// Lists the potions with their stocks, starts a craft and collects a finished one.
class UISorcererTowerMenu : public Behaviour {
public:
    /// Each by the potion's position in the balance.
    List<Handle<Image>> potionImages;
    List<Handle<Label>> potionAmountText, potionNames, potionDescriptions, potionCraftButtonText;
    Handle<Toggle> toggleNotification;

    void Initialize();
    void UpdateWindow();
    void CraftPotion(int potionId);
    void ButtonNotification(bool isOn);
    void Close();

    void OnFrame() override;
};

/// Shows the running craft, and finishes it early for gems, for a video or, the first time, for nothing.
class UISorcererTowerCrafting : public Behaviour {
public:
    Handle<Object> buttonAd, buttonFree, buttonGems, buttonClose;
    Handle<Image> glowFreeImage, potionImage, progress;
    Handle<Label> potionName, timeText, priceText;
    Handle<Toggle> toggleNotification;
    float timeAnimationGlow = 0.5f;

    void Initialize();
    void UpdateWindow();
    void UpdateRemainTime();
    void UpdateFinishNowPrice();
    void FinishNow();
    void FinishNowByVideo();
    void ButtonNotification(bool isOn);
    void GiveReward();
    void Close();

    void OnFrame() override;

private:
    int finishNowPrice = 10;
    VideoWait video_;
};

/// The announcement of the tower; closing it glides the camera there.
class UISorcererTowerUnlocked : public Behaviour {
public:
    void CloseWindow();
    void MoveCamera();

    void OnStart() override;
};

}  // namespace vallum
