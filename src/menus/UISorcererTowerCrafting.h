#pragma once

#include "economy/VideoWait.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Ease.h"
#include "menus/SorcererTowerWindow.h"

namespace vallum {

/// The window of a running craft. It shows the time left and finishes the craft early: for gems, for a video, or free
/// the first time. A craft that ends while it is open is handed over for nothing.
class UISorcererTowerCrafting : public SorcererTowerWindow {
public:
    Handle<Object> buttonAd, buttonFree, buttonGems, buttonClose;
    Handle<Image> glowFreeImage, potionImage, progressBar;
    Handle<Label> potionName, timeText, priceText, freeText;
    float timeAnimationGlow = 0.5f;
    Ease easeAnimationGlow = Ease::InOutSine;

    void Initialize();
    void UpdateWindow();
    void UpdateRemainTime();
    void UpdateFinishNowPrice();

    void FinishNow();
    void FinishNowByVideo();
    void GiveReward(int extra);
    void ItemPopupCloseHandler() { RewardPopupCloseHandler(); }
    void ButtonNotification(bool on);
    void SetNotification();
    void Close();

    void ShowButtonFreeGlow(bool show) { AnimateButtonGlow(*glowFreeImage, show); }
    void AnimateButtonGlow(Image& image, bool enabled);
    void ClearGlow();

    void OnFrame() override;

private:
    void OnBackKey() override;

    TimeSpan TimeLeft() const;
    bool IsFinished() const;

    int finishNowPrice = 10;
    VideoWait video_;
    bool showsFinished_ = false;
};

}  // namespace vallum
