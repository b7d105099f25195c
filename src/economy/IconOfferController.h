#pragma once

#include "data/Definitions.h"
#include "economy/EconomyWidgets.h"

namespace vallum {

/// The home screen's icon of the timed offer, with the time that it has left.
class IconOfferController : public Behaviour {
public:
    static constexpr float UPDATE_TIME = 60;

    Handle<Object> specialOfferGO, starterPackGO, weekendOfferGO;
    Handle<Label> timeLeftText;

    void Show();
    void Hide();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// Null, with the icon hidden, when no offer runs.
    const OfferDefinition* ShowActiveOffer();

    float updateTimeCounter = 0;
};

}  // namespace vallum
