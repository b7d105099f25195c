/*
 * Brings the battle scene up, switches its screens and takes it down again. OnCreate carries old
 * tutorial keys over and registers the controller; OnStart then fetches its partners, loads the
 * progress, and sets up screen, scenery and wall from it before it hands out purchases still
 * pending. The static worldScreen, together with IsAtHome, decides on music, scenery and whose
 * wall level counts. OnQuit saves level and experience, while OnDestroy unregisters the controller
 * and clears what must not reach the next battle.
 */
#include "battle/LightingController.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "battle/WaveController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/BankController.h"
#include "economy/StoreHelper.h"
#include "economy/SubscriptionManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "framework/QuarnInjector.h"
#include "interface/MusicController.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"
#include "interface/UIIconManager.h"
#include "interface/UIWaveController.h"
#include "map/AchievementsController.h"
#include "menus/SorcererTowerController.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineIAP.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;

constexpr int kFramesPerSecond = 30;

}  // namespace

void MainController::OnCreate() {
    TranslateOldPlayerPrefs();
    QuarnInjector::the().SetObject<MainController>(this);
}

void MainController::OnStart() {
    Application::SetTargetFrameRate(kFramesPerSecond);
    Application::SetKeepScreenAwake(true);
    // The references come first because nearly all that follows calls through them, and the
    // progress comes second because the wall's life is worked out from its levels.
    TakeReferences();
    LoadProgress();
    upgradesController->SetInitialStructure(true);

    const GameBalance& balance = ConfigPrefsController::gameBalance;
    timeReloadPower = {balance.generalPowerWarCryCooldown, balance.generalPowerBouldersCooldown,
                       balance.generalPowerArrowsCooldown};
    // The screen was chosen before this scene started; passing it through ChangeScreen sets off
    // the music and the interface that belong to it.
    ChangeScreen(worldScreen);

    lightingController->InitializeLighting();
    bankController->Initialize(quarnEngine);
    sorcererTowerController->Initialize(quarnEngine);
    PlaceScenery();
    SetWallLife();
    Progress::userSession += 1;
    sfxUIController->CheckScenarioSfx();

    if (worldScreen == WorldScreen::Attack) waveController->SetWaveRoman();
    if (worldScreen == WorldScreen::Upgrade) uiWaveController->SetPhaseInitial();

    achievementsController->CheckAchievementsWave();
    timer = 0;
    isPlayingAnimation = false;
    ConfigPrefsController::subscriptionManager.Initialize();
    GivePendingProducts();
}

void MainController::TakeReferences() {
    achievementsController = Sibling<AchievementsController>();
    upgradesController = Sibling<UpgradesController>();
    uiController = Sibling<UIController>();
    uiWaveController = Sibling<UIWaveController>();
    waveController = Sibling<WaveController>();
    sfxUIController = Sibling<SfxUIController>();
    lightingController = Sibling<LightingController>();
    musicController = Inject<MusicController>();
    quarnEngine = Inject<QuarnEngine>();
    uiIconManager = Inject<UIIconManager>();
    bankController = QuarnInjector::GetAndSetObjectComponent<BankController>(Owner());
    sorcererTowerController = QuarnInjector::GetAndSetObjectComponent<SorcererTowerController>(Owner());
}

void MainController::LoadProgress() {
    // A main tutorial that was broken off starts again from a fresh save.
    const bool reset = Scenes::Current() == "MainScene" && !Progress::mainTutorialCompleted();
    Progress::LoadInitial(reset);
    // When the balance check reports a change, the progress is loaded once more, this time without
    // a reset, so that memory matches what is stored.
    if (Progress::CheckNewVersionBalance(reset)) Progress::LoadInitial(false);
    Progress::MakeLegacyBalance2();
}

void MainController::PlaceScenery() {
    constexpr Array<const char*, 4> kLands{"Goblins", "Skeletons", "Wolves", "Orcs"};
    // The terrain's number is an index into kLands: 2 gives "Scenarios/Scenario_Wolves". Away from
    // home, a number outside 0 to 3 places no scenery.
    const int terrain = static_cast<int>(EnemyPrefsController::TerrainSelected);
    if (IsAtHome()) {
        Instantiate("Scenarios/Scenario_Humans");
    } else if (kLands.HasIndex(terrain)) {
        Instantiate(std::string("Scenarios/Scenario_") + kLands[terrain]);
    }
}

void MainController::OnQuit() {
    StoreLevel();
    Prefs::Flush();
}

void MainController::OnDestroy() {
    QuarnInjector::the().RemoveObject<MainController>();
    ExpectingFinishGame = false;
    // Potions and boosts act on the battle that used them and on no later one, however that battle was left.
    ConfigPrefsController::activatedPotions.fill("");
    ConfigPrefsController::DeactivateBoosts();
}

// Writes to Prefs without flushing; LevelUp and OnQuit, which call it, flush right afterwards.
void MainController::StoreLevel() {
    Prefs::SetInt("playerLevel", Progress::playerLevel);
    Prefs::SetFloat("playerExp", Progress::playerExp);
}

void MainController::ChangeScreen(WorldScreen screenToLoad) {
    // Set before the music and the interface are told, so that code they run already sees the new
    // screen.
    worldScreen = screenToLoad;
    switch (screenToLoad) {
        case WorldScreen::Upgrade: musicController->ChangeTrack(MusicController::kHomeTrack, true); break;
        case WorldScreen::Defence: musicController->ChangeTrack(musicController->SetWaveMusic(), true); break;
        case WorldScreen::Attack: musicController->ChangeTrack(MusicController::kInvasionTrack, true); break;
        // The assault goes on under the track that is already playing.
        case WorldScreen::AttackStarted: break;
    }
    uiController->ChangeScreen(screenToLoad);
}

void MainController::SetWallLife() {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    // At home the player's wall level counts, in an invasion the enemy's. With a base of 100, 10
    // per level and level 5 this gives 150.
    gateLife = balance.lifeWallBase +
               balance.lifePerWallLevel * (IsAtHome() ? Progress::WallLvl : EnemyPrefsController::WallLvl);
    // The bonus is a share of the whole life so far, base included: 150 with 0.02 per level at
    // tech level 10 becomes 180. An enemy wall gets none.
    if (IsAtHome()) gateLife += gateLife * balance.generalBaseWallHpPerLevel * Progress::GeneralTechBase_WallHp;
    gateLifeActual = gateLife;
}

// Only one earlier scale is remembered, so each freeze has to be followed by its UnfreezeGame
// before the next one. A game that ran at double speed goes on at double speed.
void MainController::FreezeGame() {
    lastTimescale = Time::Scale();
    Time::SetScale(0);
}

void MainController::UnfreezeGame() {
    Time::SetScale(lastTimescale);
}

void MainController::GivePendingProducts() {
    const auto purchases = Inject<QuarnEngineIAP>();
    if (!purchases) return;
    while (!purchases->pendingProducts.empty()) {
        const int index = purchases->pendingProducts.front();
        // The index is copied and taken off the list before the grant, so the loop ends even if a
        // grant fails. Only a grant that reports success is confirmed.
        purchases->pendingProducts.erase(purchases->pendingProducts.begin());
        if (purchases->GrantOnce(index, [&] { return OnIAPConsumed(index); })) purchases->ConfirmPendingPurchase(index);
    }
}

// Tells GrantOnce whether the goods were handed over. A subscription counts as granted once it is
// restored; any other product fails if GiveProduct returns nothing.
bool MainController::OnIAPConsumed(int index) {
    bool granted = true;
    if (ConfigPrefsController::GetSubscriptionDefinitionByIAP(Inject<QuarnEngineIAP>()->GetIAPNameByIndex(index))) {
        ConfigPrefsController::subscriptionManager.RestoreSubscription(index);
    } else {
        granted = !StoreHelper::Instance().GiveProduct(index).empty();
    }
    // The player paid, whether or not the balance has goods for it yet.
    StoreHelper::CheckIAPBuyedAnalitic();
    return granted;
}

void MainController::TranslateOldPlayerPrefs() {
    TranslateTutorial("tutorialStep_27", "mainTutorialCurrentIndex", 14);
    TranslateTutorial("tutorialStep_27", "mapTutorialCurrentIndex", 6);
    TranslateTutorial("tutorialStep_27", "generalTutorialCurrentIndex", 3);
}

void MainController::TranslateTutorial(const std::string& oldKey, const std::string& newKey, int completeValue) {
    // An existing new key is never overwritten, so later tutorial progress survives and running
    // this at each start changes nothing more.
    if (Prefs::HasKey(oldKey) && !Prefs::HasKey(newKey)) Prefs::SetInt(newKey, completeValue);
}

}  // namespace vallum
