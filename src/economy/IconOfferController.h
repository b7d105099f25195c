#pragma once

#include "data/Enums.h"
#include "economy/EconomyWidgets.h"

namespace vallum {

/// The home screen's icon of the timed offer, with the time that it has left. It shows
/// from the end of the tutorials for as long as an offer runs.
class IconOfferController : public Behaviour {
public:
    static constexpr float UPDATE_TIME = 60;

    Handle<Object> icon;
    Handle<Object> specialOfferGO, starterPackGO, weekendOfferGO;
    Handle<Label> timeLeftText;

    void Show();
    void Hide();

    void OnStart() override { Hide(); }
    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    float updateTimeCounter = UPDATE_TIME;
    /// As last shown. A change in either is shown at once.
    bool hadServerTime_ = false;
    bool hadBoughtStarterPack_ = false;
};

}  // namespace vallum
