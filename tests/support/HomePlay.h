#pragma once

#include "support/Play.h"

namespace vallum {

/// A whole-game test of the home city's windows.
class HomePlay : public Play {
protected:
    /// The digits that a widget shows, such as a price.
    int Number(const std::string& widget) {
        std::string digits = Text(widget);
        std::erase_if(digits, [](char letter) { return !std::isdigit(letter); });
        return std::stoi(digits);
    }

    /// Taps a button that shows a price, and expects the stored `currency` to fall by just that.
    void BuyFor(const std::string& currency, const std::string& button) {
        const double before = Get(currency);
        const int price = Number(button);
        Run("tap " + button);
        // Gold is a float, which is coarser than a coin in the tens of millions.
        EXPECT_FLOAT_EQ(Get(currency), before - price) << button;
    }

    /// No window is left open, and none has left a flag set or time stopped.
    void ExpectWhole() {
        EXPECT_EQ(State()["timeScale"], 1);
        EXPECT_TRUE(Tappable("ButtonPressPause"));
        Run("wait 1.1; tap nextWaveButton");
        EXPECT_EQ(State()["screen"], "Defence");
    }
};

}  // namespace vallum
