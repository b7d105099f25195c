#pragma once

#include "economy/EconomyWidgets.h"
#include "economy/VideoWait.h"
#include "framework/QuarnSignal.h"

// The popups that trade a video for a reward.

namespace vallum {

/// One that freezes the game for as long as it lives.
class FreezingVideoPopup : public Behaviour {
public:
    Handle<Widget> mainTransform;
    Handle<Image> imageBackground;
    QuarnSignal onPopupClose;

    virtual void RewardPlayer() = 0;
    void AnimateMe();
    void DestroyMe();

    void OnCreate() override;
    void OnFrame() override;

protected:
    virtual void OnVideoCompleted() = 0;

    VideoWait video_;
};

/// Extra damage for the player's side, offered at the start of a wave that was lost before.
class DamageForVideo : public FreezingVideoPopup {
public:
    Handle<Label> textDamage;

    void ButtonPressPlayVideo();
    void ButtonPressClose();
    void RewardPlayer() override;

    void OnCreate() override;

private:
    void OnVideoCompleted() override;
    /// Declines, as the close button does.
    void OnBackKey();

    /// In percent.
    float damageBonus = 0;
};

/// Experience points for the general's technologies.
class XPForVideo : public FreezingVideoPopup {
public:
    Handle<Label> textReward;

    void ButtonPressPlayVideo();
    void ButtonPressClose() { DestroyMe(); }
    void RewardPlayer() override;

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnVideoCompleted() override;

    int xpBonus = 0;
};

/// Shows a collected potion, and offers a second one. Closing it opens the sorcerer's tower again.
class PopupRewardPotion : public Behaviour {
public:
    Handle<Label> txtTitle;
    Handle<Image> imgItem;
    Handle<Object> buttonAd;

    void Initialize(const std::string& itemId, int count, Callback<> onClose);
    void UpdateView();
    void DuplicateByVideo();
    void GiveReward();
    void CloseWindow();

    void OnFrame() override;

private:
    Callback<> closeCallback;
    std::string potionName_;
    int amount = 0;
    VideoWait video_;
};

}  // namespace vallum
