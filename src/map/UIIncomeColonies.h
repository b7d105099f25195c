#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vallum {

class UIWindowAttack;
class UIWindowUpgradeColony;

/// The income panel of the map and of the home city. It pays what the colonies earn whenever its bar is full, and stops
/// when the game has been left to itself for three hours.
class UIIncomeColonies : public Behaviour {
public:
    float timeHackLimitFlag = 10800;
    /// Seconds of play since the player last showed a sign of life.
    float timeHackLimit = 0;
    /// The gold of one payout.
    int incomeColonies = 0;
    bool isMapScene = false;

    Handle<Label> textIncome;
    Handle<Image> imageIncome;
    Handle<Object> withIncomePanel;
    /// What stands in for it while there is no colony; a scene that shows the gold anyway may leave these out.
    Handle<Object> noIncomePanel;
    Handle<Label> textNoIncome;

    // The windows with prices: two on the map, the castle panel at home.
    Handle<UIWindowUpgradeColony> uiWindowUpgradeColony;
    Handle<UIWindowAttack> uiWindowAttack;
    Handle<Object> objectUpgradeMenu;

    void CalculateIncome();
    void ResetHackControl() { timeHackLimit = 0; }
    /// Lets the open window light up what has become affordable.
    void UpdateUINewIncome();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Pay();
    void UpdateHomeWindow();
};

}  // namespace vallum
