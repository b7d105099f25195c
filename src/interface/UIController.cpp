/*
 * Ties the battle scene's interface together: it gathers the controllers, switches canvases with
 * the WorldScreen and fills them from the player's data. OnCreate collects the references and
 * registers the object; OnStart fetches the roulette and the icon manager from the injector and
 * builds what depends on them. ChangeScreen then governs the rest: it hides the canvases of the
 * screens, sets the shared buttons and bars, and hands over to the update methods of the new
 * screen.
 */
#include "interface/UIController.h"

#include "battle/CatapultController.h"
#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "battle/TowerController.h"
#include "battle/UpgradesController.h"
#include "battle/WarfareZone.h"
#include "battle/WaveController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "data/UnitLine.h"
#include "economy/BankController.h"
#include "economy/EmperorIconController.h"
#include "economy/RouletteController.h"
#include "economy/SubscriptionManager.h"
#include "economy/UIBankIcon.h"
#include "engine/core/Time.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "interface/BoostBarController.h"
#include "interface/SfxUIController.h"
#include "interface/UIIconManager.h"
#include "interface/UIPotionsInvasion.h"
#include "menus/SorcererTowerController.h"
#include "menus/UISorcererTowerIcon.h"
#include "services/QuarnEngine.h"
#include "tutorials/TutorialController.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

/// The first node that is not complete, or the last.
int CurrentNode(std::span<const int> nodeLevels) {
    // The loop never steps past the last index: with three nodes, two complete ones give 2, and so
    // do three complete ones. An empty span gives 0.
    int node = 0;
    while (node < std::ssize(nodeLevels) - 1 && nodeLevels[node] >= kLevelsPerUnit) ++node;
    return node;
}

}  // namespace

void UIController::OnCreate() {
    quarnEngine = Inject<QuarnEngine>();
    mainController = Sibling<MainController>();
    upgradesController = Sibling<UpgradesController>();
    waveController = Sibling<WaveController>();
    touchBattle = Sibling<Touch_Battle>();
    sfxUIController = Sibling<SfxUIController>();
    tutorialController = Sibling<TutorialController>();
    bankController = Sibling<BankController>();
    uiBankIcon = canvasUpgradeBank->Get<UIBankIcon>();
    sorcererTowerController = Sibling<SorcererTowerController>();
    uiSorcererTowerIcon = canvasUpgradeSorcererTower->Get<UISorcererTowerIcon>();
    uiPotionsInvasion = canvasInvasion->GetBelow<UIPotionsInvasion>();
    uiPotionsActivated = canvasStats->GetBelow<UIPotionsActivated>();

    upgradesController->onGeneralSetted.AddCallback({this, &UIController::ChangeGeneralButtonSprite});
    warfareObject->SetActive(false);
    playerWarcryBar->SetActive(false);
    PlacePanels(MainController::worldScreen);
    GetLocalizationTexts();
    ConfigPrefsController::PrepareTranslations();
    QuarnInjector::the().SetObject<UIController>(this);
}

void UIController::OnStart() {
    SetTowersUpgradeIcons();
    tutorialController->tutorialCompleted.AddSingleCallback({this, &UIController::UpdateGlowMap});
    UpdateGlowMap();
    // Fetched before SetUIIconManager, which ends in CheckRoulette and would find no controller to
    // ask.
    rouletteController = Inject<RouletteController>();
    SetUIIconManager();
    RefreshMainUI();
    UpdateEmperorIcon();
}

void UIController::OnDestroy() {
    // The aiming flags outlive the scene.
    IsShootingCatapult = IsShootingPower = false;
    QuarnInjector::the().RemoveObject<UIController>();
}

void UIController::GetLocalizationTexts() {
    levelAbbreviatedText = ToUpper(Translate("NORMAL/level_ab"));
    levelText = ToUpper(Translate("NORMAL/level"));
    maxBigText = ToUpper(Translate("NORMAL/max_big"));
    // Kept in the case of the translation, unlike the three texts above; UpdateBoostsText turns it
    // into capitals itself.
    wavesText = Translate("NORMAL/waves");
}

void UIController::SetUIIconManager() {
    uiIconManager = Inject<UIIconManager>();
    const Handle<Object> panel = Instantiate("UI/PanelVideoDamage");
    textExtraDamage = panel->GetBelow<Label>();
    playerExtraDamage = uiIconManager->NewIconFromObject(*panel, {true, true});
    playerExtraDamage->Hide();
    CheckRoulette();
}

void UIController::PlacePanels(WorldScreen screen) {
    panelHP.RefreshByWorldScreen(screen);
    panelWave.RefreshByWorldScreen(screen);
}

void UIController::ChangeScreen(WorldScreen screen) {
    warfareZone->DestroyTarget(true, kZero);
    PlacePanels(screen);
    // Everything goes off first, so nothing of the previous screen stays visible whichever way the
    // change goes. canvasStats is not in the list and keeps its state.
    for (Object* canvas : {canvasDefence, canvasUpgrade, canvasUpgradeTower, canvasUpgradeCatapult, canvasUpgradeHeroes,
                           canvasUpgradeBank, canvasUpgradeSorcererTower, canvasInvasion, canvasAttack}) {
        canvas->SetActive(false);
    }

    const bool fighting = screen == WorldScreen::Defence || screen == WorldScreen::AttackStarted;
    // When an attack starts, the pause button stays as it was. It is shown for Defence and Attack
    // and hidden for Upgrade.
    if (screen != WorldScreen::AttackStarted) buttonPauseObject->SetActive(screen != WorldScreen::Upgrade);
    buttonSpeedObject->SetActive(fighting);
    buttonStoreAttack->SetActive(screen == WorldScreen::Attack);
    optionsStorePanel->SetActive(screen == WorldScreen::Upgrade && _optionsStoreAvailable);
    uiPotionsActivated->Owner().SetActive(screen == WorldScreen::AttackStarted);
    fighting ? boostBarController->Hide() : boostBarController->Show();
    // The icon exists only after OnStart has run SetUIIconManager, so an earlier change of screen
    // has to pass over it.
    if (!fighting && playerExtraDamage) playerExtraDamage->Hide();

    switch (screen) {
        case WorldScreen::Upgrade:
            // A fast wave ends before the screen changes, and must not leave the city running fast.
            if (Time::Scale() > 0) UpdateSpeedButton();
            canvasStats->SetActive(true);
            UpdateUIUpgrade();
            UpdateAllBars();
            UpdateBoostsText();
            UpdateEmperorIcon();
            break;
        case WorldScreen::Defence:
            UpdateBoostsText();
            UpdateUIDefence();
            break;
        case WorldScreen::Attack: UpdateUIInvasion(); break;
        case WorldScreen::AttackStarted: UpdateUIAttack(); break;
    }
}

int UIController::PowerLevel(int power) {
    // Index 0 is the war cry, 1 the catapults and 2 the archers; the arrays of power buttons
    // follow the same order. The array is built at each call, so it holds the current levels, and
    // the index must be below kPowers.
    return Array<int, kPowers>{Player::GeneralTechPowers_WarCry, Player::GeneralTechPowers_CatapultsShower,
                               Player::GeneralTechPowers_ArchersShower}[power];
}

void UIController::UpdateUIDefence() {
    for (int i = 0; i < kCatapults; ++i) {
        // A button shows only where the slot has a catapult controller, so an empty slot leaves no
        // button behind.
        buttonDefenceCatapult[i]->Owner().SetActive(upgradesController->catapultsController[i]);
    }
    canvasDefence->SetActive(true);
    buttonDefenceTower->Owner().SetActive(upgradesController->towersController[0]);
    UpdateSpawnButtons();
    for (int power = 0; power < kPowers; ++power) {
        buttonDefencePowers[power]->Owner().SetActive(PowerLevel(power) > 0);
        // Cleared before the call below, which sets it to true again when no boost is active.
        usedBoostedPower[power] = false;
        // The argument is negated: an active POWER boost means the boosted use is still to come,
        // so `used` is false.
        UpdatePowersBoosted(!ConfigPrefsController::IsBoostActivated(BoostType::POWER), power);
    }
}

void UIController::UpdateSpawnButtons() {
    const auto show = [this](int button, UnitType line, const List<Sprite>& cards) {
        buttonDefenceUnits[button]->Owner().SetActive(UnitLine::Of(line).IsOpen());
        // The node index picks the card: with the first node complete and the second in progress,
        // it is cards[1]. Each list therefore needs a sprite for every node of its line.
        buttonDefenceUnitsImage[button]->sprite = cards[CurrentNode(Player::UnitsTech(line))];
    };
    show(0, UnitType::Sword, spriteCardsMelee);
    show(1, UnitType::Spear, spriteCardsSpear);
    show(2, UnitType::Archer, spriteCardsRanged);
    show(3, UnitType::Mounted, spriteCardsMounted);
}

void UIController::UpdatePowersBoosted(bool used, int power) {
    // With a reload time of 20, a boosted power gets a counter of 20 and an unboosted or used one
    // gets 0.
    mainController->timeReloadPowerCounter[power] = used ? 0 : mainController->timeReloadPower[power];
    buttonDefencePowersImage[power]->sprite = used ? spriteButtonDefencePowersNormal : spriteButtonDefencePowersBoosted;
    powersBoosted[power]->SetActive(!used);
    if (used) {
        usedBoostedPower[power] = true;
    } else {
        // Written only while the boost is unused; otherwise the label keeps its old number, and
        // the badge around it has just been switched off.
        textPowersBoostedWavesLeft[power]->SetText(ToText(Player::GetBoostValue(BoostType::POWER)));
    }
}

void UIController::UpdateUIInvasion() {
    canvasInvasion->SetActive(true);
    uiPotionsInvasion->Owner().SetActive(Player::mapTutorialCompleted());
}

void UIController::UpdateUIAttack() {
    uiPotionsActivated->Initialize();
    canvasAttack->SetActive(true);
    // The same rule as for the defence buttons: a power at level 0 has no button.
    for (int power = 0; power < kPowers; ++power) buttonAttackPowers[power]->Owner().SetActive(PowerLevel(power) > 0);
}

void UIController::UpdateEmperorIcon() {
    ConfigPrefsController::subscriptionManager.IsActiveSubscription() ? iconEmperorController->Show()
                                                                      : iconEmperorController->Hide();
}

void UIController::CheckBoosts() {
    const bool money = Player::GetBoostValue(BoostType::MONEY) > 0,
               experience = Player::GetBoostValue(BoostType::XP) > 0;
    moneyBoosted->SetActive(money);
    // The entries of `boosted` repeat the two badges: index 0 goes with money, index 1 with
    // experience.
    boosted[0]->SetActive(money);
    xpBoosted->SetActive(experience);
    boosted[1]->SetActive(experience);
    UpdateBoostsText();
}

void UIController::UpdateBoostsText() {
    // Needs wavesText from GetLocalizationTexts; a stock of 3 then reads "3 WAVES" in English.
    textXpBoosted->SetText(ToText(Player::GetBoostValue(BoostType::XP)) + " " + ToUpper(wavesText));
    textMoneyBoosted->SetText(ToText(Player::GetBoostValue(BoostType::MONEY)) + " " + ToUpper(wavesText));
}

void UIController::UpdateBoostBar() {
    // Whatever granted the boost, the badges of gold and experience show it as well as the bar.
    CheckBoosts();
    boostBarController->Refresh();
}

void UIController::ChangeGeneralButtonSprite(int generalIndex) {
    // The index comes with the onGeneralSetted signal and is not checked, so there must be a
    // sprite for every general.
    generalButtonImage->sprite = generalButtonSprites[generalIndex];
}

void UIController::HalfWave() {
    // Judged by the bar as drawn, so the fill has to be brought up to date before this call.
    // Exactly half counts, and a fuller bar sets the flag back to false.
    Player::halfWave = playerWaveImage->fillAmount <= 0.5f;
}

void UIController::HittingGate() {
    // Works like HalfWave, on the gate's life bar: a fill of 0.5 gives true, 0.51 gives false.
    Player::halfLife = gateLifeImage->fillAmount <= 0.5f;
}

void UIController::CheckRoulette() {
    // Does nothing until OnStart has fetched the controller, or if the injector had none to give.
    if (rouletteController) rouletteController->CheckRouletteAvailability();
}

std::string UIController::FormatString(int value, bool wide) {
    // The value 7 becomes "[007]", or "[0007]" when wide.
    return "[" + PadLeft(ToText(value), wide ? 4 : 3, '0') + "]";
}

}  // namespace vallum
