#pragma once

#include "economy/EconomyWidgets.h"
#include "economy/RoulettePrize.h"
#include "framework/QuarnSignal.h"

// The roulette's cells, popups and side icon.

namespace vallum {

class RouletteController;

/// One cell of the wheel.
class RoulettePrizeController : public Behaviour {
public:
    Handle<Image> image;
    Handle<Label> valueText;

    void InitPrize(const RoulettePrize& prize);
};

/// Shows what was won. It cannot be closed in its first moments, so that a hasty tap does not skip it.
class RoulettePopup : public Behaviour {
public:
    float popupMinimumTime = 0.25f;
    QuarnSignal onClosePopup;

    virtual void SetPrice(const RoulettePrize& prize) = 0;
    void TryEndPopup();

    void OnFrame() override;
};

class RoulettePrizePopupController : public RoulettePopup {
public:
    Handle<Label> description, value;
    Handle<Image> image;

    void SetPrice(const RoulettePrize& prize) override;
};

class RouletteJackpotPopupController : public RoulettePopup {
public:
    List<Handle<Label>> values;

    void SetPrice(const RoulettePrize& prize) override;
};

/// The side icon, with the number of spins or the time until the next.
class UIRouletteIcon : public Behaviour {
public:
    Handle<Object> freespinCounter, freespinTimer;
    Handle<Label> freespinCounterText, freespinTimerText;
    Handle<RouletteController> rouletteController;

    static int freespinRespinCount();
    void Open();

    void OnFrame() override;
};

}  // namespace vallum
