/*
 * Declares a tutorial that runs as a numbered list of steps. The constructor hands the base class
 * a name, the prefix of a canvas path and the closing step, and the base reaches this class
 * through the overrides, ActivateStep above all. The private methods from Welcome to Finish stand
 * in the same order as the enumerators of Step, one for each. The handles to controllers and
 * windows are shared by these steps, and the glow images are public so that they can be set from
 * outside.
 */
#pragma once

#include "tutorials/Tutorial.h"

namespace vallum {

// Declarations are enough here, because these types appear only in handles, references and the
// parameters of methods that are merely declared. A source that defines or calls those methods
// needs the full types.
class BattleHintController;
class CastleUpgradeController;
class MainController;
class Touch_Battle;
class UIController;
class UIGeneralTechnology;
class UIIconManager;
class UIUnitsTechnology;
class UIWindowBonus;
struct CastleUpgrade;
struct UnitUpgrade;

/// The main tutorial. It leads a new player through two waves, the castle panel and the two technology windows, and
/// shows the buttons of the home screen one at a time.
class TutorialController : public Tutorial {
public:
    // The values count up from 0, so kWelcome is 0 and kDone is 14. A step put in between shifts
    // the number of each one after it.
    enum Step {
        kWelcome,
        kStartWave,
        kSpawnCohort,
        kFirstWave,
        kOpenCastle,
        kRaiseWall,
        kCloseCastle,
        kSecondWave,
        kPraise,
        kOpenUnits,
        kTrainSwords,
        kCloseUnits,
        kOpenGeneral,
        kCloseGeneral,
        kDone,
    };

    // kDone must stay the last enumerator: its value is then also the number of steps that come
    // before it, 14.
    TutorialController() : Tutorial({"mainTutorial", "Canvas/Tutorial/CanvasTutorial_", kDone}) {}

    Handle<Image> imageCastleGlow, imageGeneralGlow, imageUnitsGlow, imageMapGlow;
    Handle<Image> imageMeleeSpawnGlow, imageBuyWallGlow, imageCloseCastleGlow;
    Handle<Image> imageNextWaveGlow, imageNextWaveTopGlow, imageNextWaveTopGlowChild;
    Handle<Object> balistaGlow;
    float scrollHandDelay = 3.5f;

    QuarnSignal tutorialCompleted;

    void SetNewUIGeneralTechnology(Entity* instance);
    void SetBonusCloseContinue(UIWindowBonus& bonus);

    void CheckTutorialCompleted() override;
    void SaveTutorialCompleted() override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ActivateStep(int step) override;
    void RemoveAllExtraCanvases() override;

    void Welcome();
    void AskForWave();
    void AskForCohort();
    void WatchFirstWave();
    void AskForCastle();
    void AskForWall();
    void AskToCloseCastle();
    void WatchSecondWave();
    void Praise();
    void AskForUnits();
    void AskForSwords();
    void AskToCloseUnits();
    void AskForGeneral();
    void WaitForGeneral();
    void Finish();

    void SetHomeAvailable(bool available);
    void SetNextWaveGlow(bool enabled);
    void AnimateNextWaveGlow(Image& glow, bool enabled, bool scale);
    void ShowScrollHand();
    void RemoveScrollHand();
    void CheckCastleWallBuy(CastleUpgrade upgrade);
    void OnNewTowerUnlock();
    void OnSecondWaveStart();
    void OnBalistaFire();
    void SetNewUIUnitsTechnology();
    void CheckFarmerBuy(UnitUpgrade upgrade);
    void SetNewUnlockPopupFarmer();
    static void GivePlayerMoneyUnitUpgrades();

    Handle<Object> tutorialScrollPopup;
    int farmerPopupCount = 0;

    Handle<MainController> mainController;
    Handle<UIController> uiController;
    Handle<Touch_Battle> touchBattle;
    Handle<CastleUpgradeController> castleUpgradeController;
    Handle<UIIconManager> uiIconManager;
    Handle<BattleHintController> battleHintController;
    Handle<UIUnitsTechnology> uiUnitsTechnology;
    Handle<UIGeneralTechnology> uIGeneralTechnology;
};

}  // namespace vallum
