/*
 * Joins the scene's widgets, held as handles, to the game state. Per-frame code reads the saved
 * data and the battle controllers and writes fills, texts and button states, while the button
 * methods turn taps into calls on those controllers. An aimed shot takes two steps: the press sets
 * static flags and swaps the battle canvas for the warfare object, then the matching Finished
 * method fires or drops the shot and swaps back. Many arrays are parallel, so a slot number has to
 * mean the same thing in each of them.
 */
#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "framework/QuarnSignal.h"
#include "interface/UISituationalComponent.h"

namespace vallum {

// Forward declarations are enough here because these types appear only behind handles and
// pointers. A source file that calls into one of them has to include its full header.
class BankController;
class BoostBarController;
class EmperorIconController;
class MainController;
class QuarnEngine;
class RouletteController;
class SfxUIController;
class SorcererTowerController;
class StoreUIController;
class Touch_Battle;
class TutorialController;
class UIBankIcon;
class UIIconHandle;
class UIIconManager;
class UIIncomeColonies;
class UIPotionsActivated;
class UIPotionsInvasion;
class UISorcererTowerIcon;
class UIWindowUnlock;
class UpgradesController;
class WarfareZone;
class WaveController;

/// The display of the battle scene. It switches its panels with the screen, keeps their figures and buttons up to date,
/// opens every window, and in an invasion also works the enemy city's engines and defenders. It is spread over
/// UIController, -Frame, -Battle, -Home and -Windows.cpp.
class UIController : public Behaviour {
public:
    // Sizes the power arrays and bounds the loop in ShowPowers. Power 0 is the war cry and needs
    // no aiming; the aimed powers 1 and 2 become PowerIndex 0 and 1.
    static constexpr int kPowers = 3;
    // Also bounds the loops over the catapult controllers, where a null entry means that no
    // catapult stands in that slot.
    static constexpr int kCatapults = 2;
    // Also the length of each ballista row in the height table of UIControllerHome.cpp, so
    // changing it means changing that table too.
    static constexpr int kTowers = 6;
    // A fixed row of scene references, indexed by the slot number that the button methods and the
    // battle controllers share.
    template <class T, std::size_t N>
    using Handles = Array<Handle<T>, N>;

    // What is being aimed. `PowerIndex` is 0 for the boulder shower and 1 for the arrow shower.
    static inline bool IsShootingCatapult = false;
    // ButtonPressShootCatapult sets this slot and FinishedCatapultShoot reads it. It keeps its
    // last value afterwards, so it has a meaning only while IsShootingCatapult is true.
    static inline int CatapultIndex = 0;
    // Set when an aimed power is pressed and cleared by FinishedPowerShoot, also after a cancel.
    // The war cry returns before this step and leaves it false.
    static inline bool IsShootingPower = false;
    static inline int PowerIndex = 0;

    QuarnSignal onCastleOpen, onUnitUpgradeOpen, onGeneralUpgradeOpen;
    // onMeleeSpawn goes out before the swordsmen are requested, onBallistaFire after the ballistas
    // have been told to shoot. A listener that looks at the field has to allow for this
    // difference.
    QuarnSignal onMeleeSpawn, onBallistaFire, onWaveAnimationEnd;

    // The panels of the screens.
    Handle<Object> canvasStats, canvasDefence, canvasUpgrade, canvasInvasion, canvasAttack;
    // UpdateWallButtons switches these three on together, and the bank tutorial hides them along
    // with canvasUpgrade.
    Handle<Object> canvasUpgradeTower, canvasUpgradeCatapult, canvasUpgradeHeroes;
    Handle<Object> canvasUpgradeBank, canvasUpgradeSorcererTower;
    // warfareObject takes the place of the battle canvas during aiming: it is switched on as the
    // canvas goes off, and off again when the shot is fired or cancelled.
    Handle<Object> warfareObject, unitSpawnPanel, upgradeWallPanel;

    // The home buttons.
    Handle<Button> castleButton, generalButton, unitsButton, mapButton, nextWaveButton;
    Handle<Image> generalButtonImage;
    List<Sprite> generalButtonSprites;
    Handle<Object> subCanvasUpgradeUnits, subCanvasUpgradeTurn, optionsStorePanel;
    // The effects are glows that the UpdateGlow methods recompute from the saved state, so after a
    // purchase or a payout the matching method has to run again.
    Handle<Object> upgradeCastleEffect, upgradeHeroEffect, upgradeUnitsEffect, mapTutorialEffect, bannerOfferGO;
    Handle<Object> buttonPauseObject, buttonSpeedObject, buttonStoreAttack;
    Handle<Image> buttonSpeed;
    // Indexed by the fast-forward flag itself: entry 0 is normal speed, entry 1 is fast.
    Array<Sprite, 2> spriteSpeed;

    // The castle panel: wall, archers, towers and catapults.
    Handles<Button, 4> upgradeButtons;
    // A row number is cast straight to CastleUpgradeType, in the order wall, archers, towers,
    // catapults. Reordering the enum or one of these arrays would put one part's price beside
    // another part's button.
    Handles<Label, 4> upgradeTextLvl, upgradeTextPrice;
    Handle<Image> wallLevel, archersLevel, towersLevel, catapultsLevel;
    // Shown once the track of the towers or the catapults is unlocked, whether or not the next
    // level can be paid for.
    Handle<Object> subCanvasTowers, subCanvasCatapults;

    // The buttons over the engines and the heroes. Ammunition sprites are big, then small.
    Handles<Object, kTowers> upgradeTower, canvasTowerTransform;
    // The first array is switched on and off with the engine in its slot; the second is what gets
    // moved up or down to suit the wall model.
    Handles<Object, kCatapults> upgradeCatapult, canvasCatapultTransform;
    /// Their `icon` shows the ammunition.
    Handles<Button, kTowers> buttonUpgradeTower;
    Handles<Button, kCatapults> buttonUpgradeCatapult;
    // Indexed by the saved ammunition kind of the slot, cast to int, so the enum has to keep the
    // order of these sprites.
    Array<Sprite, 2> spriteTowerAmmo, spriteCatapultAmmo;
    Handles<Button, 2> buttonUpgradeHeroe;
    Handles<Image, 2> imageHeroIcon;
    // There is no entry for HeroeType::None, so a hero's sprite sits one below its enum value:
    // value 3 uses entry 2.
    List<Sprite> heroIcon;

    // The figures.
    Handle<Label> gateLifeText, playerLevelText, playerExpCountText, playerMoneyText, rubyAmountText;
    Handle<Label> textWarcryBar, playerSpawnText, textXpBoosted, textMoneyBoosted, textExtraDamage;
    // These show a share through fillAmount, for example life over full life, so 50 of 200 fills
    // 0.25.
    Handle<Image> gateLifeImage, playerLevelImage, playerWaveImage, playerWarcryImage, playerSpawnImage;
    Handle<Object> rubyPanel, playerWarcryBar, moneyBoosted, xpBoosted;
    Handles<Object, 2> boosted;
    UISituationalComponent panelHP, panelWave;
    std::shared_ptr<UIIconHandle> playerExtraDamage;

    // The battle buttons. Units are melee, spear, ranged and mounted.
    Handles<Button, 4> buttonDefenceUnits;
    Handles<Image, 4> buttonDefenceUnitsImage;
    List<Sprite> spriteCardsMelee, spriteCardsSpear, spriteCardsRanged, spriteCardsMounted;
    // The same powers exist on two canvases, one for defending at home and one for an invasion.
    // SetPowerReady and ShowPowers choose the set by IsAtHome.
    Handles<Button, kPowers> buttonDefencePowers, buttonAttackPowers;
    Handles<Image, kPowers> buttonDefencePowersImage, buttonDefenceIcon, buttonAttackPowersImage,
        buttonAttackPowersIcon;
    // Both canvases take their power icons from these two arrays.
    Array<Sprite, kPowers> buttonDefencePowerOn, buttonDefencePowerOff;
    Handles<Object, kPowers> powersBoosted;
    Handles<Label, kPowers> textPowersBoostedWavesLeft;
    Sprite spriteButtonDefencePowersBoosted, spriteButtonDefencePowersNormal;
    Handle<Button> buttonDefenceTower;
    Handle<Image> buttonTowerImage, buttonTowerIcon;
    // Entry 0 is the ready sprite and entry 1 the reloading one, the reverse of a plain bool
    // index.
    Array<Sprite, 2> buttonTowerOnOff;
    Handles<Button, kCatapults> buttonDefenceCatapult;
    // The first image is the reload fill. The second is the icon, which changes with readiness and
    // with the kind of ammunition.
    Handles<Image, kCatapults> buttonCatapultImage, buttonCatapultImageChange;
    /// Ready and reloading, each for big and for small ammunition.
    Array<Sprite, 2> spriteCatapultAmmoButton, buttonCatapultOnOff;

    // Collaborators in the scene.
    Handle<UIIncomeColonies> uiIncomeColonies;
    Handle<WarfareZone> warfareZone;
    Handle<EmperorIconController> iconEmperorController;
    Handle<BoostBarController> boostBarController;
    // DebugUI switches these three panels off each time the main interface is refreshed.
    Handle<Object> enemyRagePanel, timeHackPanel, logStatsPanel;

    /// A banner of victory or defeat is playing.
    bool isShowingAnimation = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    // Screens.
    void ChangeScreen(WorldScreen screen);
    void SetUIIconManager();
    void UpdateBoostsText();
    /// The bar and the badges, after boosts were granted.
    void UpdateBoostBar();
    void ChangeGeneralButtonSprite(int generalIndex);
    void HalfWave();
    void HittingGate();
    void CheckRoulette();
    /// "[007]", or "[0007]" when wide.
    static std::string FormatString(int value, bool wide);

    // Battle buttons.
    void ButtonPressSpawnDefenceMeelee();
    // This button and the next two go straight to SpawnDefender. The melee button dispatches its
    // signal first and so has a body of its own.
    void ButtonPressSpawnDefenceSpear() { SpawnDefender(UnitType::Spear); }
    void ButtonPressSpawnDefenceCavalry() { SpawnDefender(UnitType::Mounted); }
    void ButtonPressSpawnDefenceArrow() { SpawnDefender(UnitType::Archer); }
    // The number indexes the power arrays directly, so it has to lie between 0 and kPowers - 1.
    void ButtonPressPower(int power);
    // The target is read only when the shot was not cancelled; the canvases and the flag are put
    // back either way.
    void FinishedPowerShoot(bool isCanceled, Vec3 target);
    void ButtonPressShootTower();
    void ButtonPressShootCatapult(int catapult);
    void ButtonPressShootCatapultAI(int catapult);
    void FinishedCatapultShoot(bool isCanceled, Vec3 target);
    void ButtonPressSpeed();
    void UpdateSpeedButton();
    void ButtonPressNextWave();
    void ButtonPressStartInvasion();
    void ButtonPressMap();

    // The home screen. The tutorials show and hide its buttons.
    bool castleAvailable() const { return castleButton->Owner().Active(); }
    // Availability is read back from the button's object instead of a separate flag, so a button
    // hidden by any other code also counts as unavailable.
    bool generalAvailable() const { return generalButton->Owner().Active(); }
    bool unitsAvailable() const { return unitsButton->Owner().Active(); }
    bool mapAvailable() const { return mapButton->Owner().Active(); }
    bool nextWaveAvailable() const { return nextWaveButton->Owner().Active(); }
    // Both parts are needed: the flag holds what was last allowed, and the panel may have been
    // switched off without going through the setter.
    bool optionsStoreAvailable() const { return _optionsStoreAvailable && optionsStorePanel->Active(); }
    bool upgradeCastleAvailable() const { return _castleUpgradeAvailable; }
    void SetCastleAvailable(bool available) { castleButton->Owner().SetActive(available); }
    void SetGeneralAvailable(bool available) { generalButton->Owner().SetActive(available); }
    void SetUnitsAvailable(bool available) { unitsButton->Owner().SetActive(available); }
    void SetMapAvailable(bool available) { mapButton->Owner().SetActive(available); }
    void SetNextWaveAvailable(bool available) { nextWaveButton->Owner().SetActive(available); }
    void SetOptionsStoreAvailable(bool available);
    // Just stores the flag. The castle rows follow at the next UpdateCastleRows, which
    // UpdateUIUpgrade calls.
    void SetUpgradeCastleAvailable(bool available) { _castleUpgradeAvailable = available; }

    void UpdateUIUpgrade();
    void UpdateAllBars();
    static void UpdateLevelBars(const Handle<Image>& bar, int level, int maximum);
    void UpdateButtonGlows();
    void UpdateGlowCastle();
    void UpdateGlowGeneral();
    void UpdateGlowUnits();
    void UpdateGlowMap();
    void RefreshMainUI();
    void UpdateHeroIcon();
    void SetTowersUpgradeIcons();
    void SetUpgradeButtonsDependingWallHeight(int wallModel);
    void SetBankIconStatus();
    void SetInitialBankStatus();
    void BankTutorial();
    void SorcererTowerTutorial();
    void RefreshBannerOffer();
    void DebugUI();

    // Windows and banners.
    /// On the offers tab.
    void ButtonPressStore();
    void ButtonPressStore(int tab);
    /// Closing the store reopens the window named here; `fromHero` is a hero slot or -1.
    void OpenStore(bool fromBank, int fromHero, bool fromInvasion, bool fromTower);
    void ButtonPressOffer();
    void ButtonPressEmperorGift();
    void ButtonPressUpgradeCastle();
    void ButtonPressUpgradeGeneral();
    void ButtonPressUpgradeUnits();
    void ButtonPressUpgradeBallistaAmmo(int slot);
    void ButtonPressUpgradeCatapultAmmo(int slot);
    void ButtonPressUpgradeHeroe(int slot);
    void ButtonPressUpgradeBank();
    void ButtonPressUpgradeSorcererTower();
    void ButtonPressPause();
    void ShowNoConnectionPopup();
    void BackFromUpgradeWindow();
    void DeactivateSmallMenues();
    void WinWave();
    void LoseWave();
    void WinInvasion();
    void LoseInvasion();
    void UnlockHero();
    /// The announcement of the wheel, when it is due.
    UIWindowUnlock* UnlockRoulette();

private:
    // A level of 0 or below makes ShowPowers skip the power, leaving its fill and button
    // untouched.
    static int PowerLevel(int power);
    // Holds back the next wave button, and on the upgrade screen also the back key.
    static bool IsAnyWindowOpen();

    void GetLocalizationTexts();
    void PlacePanels(WorldScreen screen);
    void UpdateUIDefence();
    void UpdateUIInvasion();
    void UpdateUIAttack();
    void UpdateSpawnButtons();
    void UpdatePowersBoosted(bool used, int power);
    void UpdateCatapultImage(int catapult, bool on);
    void UpdateEmperorIcon();
    void CheckBoosts();

    void WatchBackKey();
    void ShowFigures();
    void AdvanceWarCry();
    void AdvanceBallistas();
    void ShowPowers();
    void AdvanceCatapults();
    void AdvanceSpawns();

    void SpawnDefender(UnitType unitType);
    void SetTowerReady(bool ready);
    void SetPowerReady(int power, bool ready);
    Object& BattleCanvas() const;

    void UpdateCastleRows();
    void UpdateWallButtons();

    void LeaveIdleHome();
    void PrepareForWindow();
    void SetHomePanelsShown(bool shown);
    bool BeginHomeWindow();
    bool BeginSmallWindow();
    bool CheckPurchasesReady();
    void ShowBanner(const char* path, SfxUI sound, bool atHome);
    void OnWaveAnimationEnd();
    void SetOptionsActive(bool active);

    // The time left before the next wave button accepts taps. OnFrame counts it down, and
    // ButtonPressNextWave returns while it is above zero.
    float timeToEnableButtons = 1;
    Array<bool, kPowers> usedBoostedPower;
    // While this is false the four castle rows stay locked, even for an upgrade that
    // CastleUpgradeController would allow.
    bool _castleUpgradeAvailable = true;
    bool _optionsStoreAvailable = true;
    // Texts put together with numbers when figures are shown. maxBigText replaces a price or an
    // experience count once there is no further level.
    std::string levelAbbreviatedText, levelText, maxBigText, wavesText;

    // The window that closing the store reopens.
    bool openedStoreFromBank = false, openedStoreFromInvasion = false, fromSorcererTower = false;
    int openedStoreFromHero = -1;

    // Windows that are kept once they have been opened.
    Handle<Object> canvasStore, canvasOffer, canvasEmperorSubscription, canvasEmperorClaim;
    Handle<Object> canvasBallista, canvasCatapult, canvasHeroes, canvasUnitsTree, canvasGeneralTree;
    Handle<Object> canvasBank, canvasNoRubies, canvasBankConnection, canvasExtraBank;
    Handle<Object> canvasSorcererTower, canvasSorcererTowerCrafting;
    Handle<StoreUIController> storeUIController;

    Handle<BankController> bankController;
    Handle<MainController> mainController;
    Handle<QuarnEngine> quarnEngine;
    Handle<RouletteController> rouletteController;
    Handle<SfxUIController> sfxUIController;
    Handle<SorcererTowerController> sorcererTowerController;
    Handle<Touch_Battle> touchBattle;
    Handle<TutorialController> tutorialController;
    Handle<UIBankIcon> uiBankIcon;
    // May be empty: UpdateUIUpgrade tests it before refreshing the icons.
    Handle<UIIconManager> uiIconManager;
    Handle<UIPotionsActivated> uiPotionsActivated;
    Handle<UIPotionsInvasion> uiPotionsInvasion;
    Handle<UISorcererTowerIcon> uiSorcererTowerIcon;
    Handle<UpgradesController> upgradesController;
    Handle<WaveController> waveController;
};

}  // namespace vallum
