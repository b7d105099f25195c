#pragma once

#include "economy/EconomyWidgets.h"
#include "economy/VideoWait.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

// The two panels that slide in after a wave and offer gold. They slide away while a window is open.

namespace vallum {

class SlidingOffer : public Behaviour {
public:
    Handle<Label> textMoneyReward;
    Handle<Widget> mainTransform;

    void HideButton();
    void UnhideButton();

    void OnCreate() override;

protected:
    struct Slide {
        Vec2 positionShown, positionHidden;
        float showSeconds;
        Ease ease;
    };

    explicit SlidingOffer(Slide slide) : slide_(slide) {}
    void Present(int gold, float delay);
    /// Pays, and ends the panel.
    void PayGold(int gold);

private:
    void SlideTo(Vec2 position, float seconds, float delay);

    Slide slide_;
};

/// Gold for a video.
class MoneyForVideo : public SlidingOffer {
public:
    MoneyForVideo() : SlidingOffer({{0, 25}, {0, -150}, 0.5f, Ease::Linear}) {}

    void SetData();
    void ButtonPressPlayVideo();

    void OnCreate() override;
    void OnFrame() override;

private:
    VideoWait video_;
};

/// Gold for a visit to the game's page in the store.
class MoneyForRate : public SlidingOffer {
public:
    MoneyForRate() : SlidingOffer({{0, 80}, {0, -100}, 1.5f, Ease::OutBounce}) {}

    void SetData();
    void ButtonPressRateGame();
    void GiveReward();

private:
    bool pressed_ = false;
};

}  // namespace vallum
