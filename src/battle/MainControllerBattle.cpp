/*
 * Carries a battle from its start to its rewards. StartWave prepares weapons, boosts and troops
 * and raises ExpectingFinishGame; OnFrame then watches for the end through WatchDefence or
 * WatchInvasion. The watcher lowers the flag at once and schedules the outcome, so a battle is
 * decided once even though the result comes later. A defence ends in WinWave or LoseWave, which
 * share WaveEnd, while the banner timer returns to the Upgrade screen; an invasion ends in
 * WinInvasion or LoseInvasion and then LoadMap.
 */
#include "battle/BattleTags.h"
#include "battle/CatapultController.h"
#include "battle/Cohort.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "battle/WaveController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/PotionType.h"
#include "economy/SubscriptionManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "interface/MusicController.h"
#include "interface/UIController.h"
#include "interface/UIIconManager.h"
#include "interface/UIWaveController.h"
#include "map/AchievementsController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;
namespace Config = ConfigPrefsController;
namespace Enemy = EnemyPrefsController;

// Seconds of game time.
constexpr float kResultDelay = 2;
constexpr float kCancelDelay = 0.5f;
// Counted from WaveEnd. After a fallen gate the videos come 4.5 seconds later, since the result
// waits 2 seconds first; after a cancelled wave they come after 3.
constexpr float kOffersDelay = 2.5f;
// Counted from WinInvasion, which itself waits kResultDelay, so the map loads 6 seconds after the
// enemy gate falls. After a defeat it takes 8.
constexpr float kMapDelayAfterWin = 4;
constexpr float kMapDelayAfterLoss = 6;

/// Ballistas and catapults start a battle almost loaded.
constexpr float kStartingLoad = 0.98f;

// Handles may be empty and are skipped. An empty list counts as an army with nobody alive.
bool AnySoldierAlive(const List<Handle<Cohort>>& cohorts) {
    return std::ranges::any_of(cohorts, [](Cohort* cohort) { return cohort && cohort->IsAnySoldierAlive(); });
}

// Negative amounts are allowed, and CancelWave relies on that.
void CountTowardsAds(int video, int interstitial) {
    Config::adsVideoCounter = SaturatingAdd(Config::adsVideoCounter, video);
    Config::adsInterstitialCounter = SaturatingAdd(Config::adsInterstitialCounter, interstitial);
}

void CountUp(std::string_view key) {
    Prefs::SetInt(key, SaturatingAdd(Prefs::GetInt(key), 1));
}

}  // namespace

void MainController::OnFrame() {
    if (worldScreen == WorldScreen::Upgrade) RefreshSubscriptionGifts();
    if (IsFighting()) AdvanceCooldowns();
    if (isPlayingAnimation) AdvanceBannerTimer();
    if (ExpectingFinishGame && worldScreen == WorldScreen::Defence) WatchDefence();
    if (ExpectingFinishGame && worldScreen == WorldScreen::AttackStarted) WatchInvasion();
}

void MainController::RefreshSubscriptionGifts() {
    if (Progress::subscriptionId().empty()) return;
    if (!Config::subscriptionManager.Initialized()) return;
    _timeLapsesGiftsCounter += Time::Delta();
    if (_timeLapsesGiftsCounter < TIME_LAPSE_GIFTS) return;
    Config::subscriptionManager.UpdateTimeLapsesGifts();
    // The count restarts from zero, so time beyond the 30 seconds is dropped. It stands still
    // without a subscription or before the manager is initialized.
    _timeLapsesGiftsCounter = 0;
}

void MainController::AdvanceCooldowns() {
    const GameBalance& balance = Config::gameBalance;
    // Despite the names of the balance values, this is a filling speed: a base of 1 with 0.1 per
    // level gives 1.3 per second at level 3, so higher values make a power ready sooner.
    const auto step = [](float base, float perLevel, int level) {
        return Time::Delta() * (base + base * perLevel * level);
    };
    const Array<float, 3> steps{
        step(balance.generalPowerWarCryCooldownBase, balance.generalPowerWarCryCooldownPerLevel,
             Progress::GeneralTechPowers_WarCry),
        step(balance.generalPowerBouldersCooldownBase, balance.generalPowerBouldersCooldownPerLevel,
             Progress::GeneralTechPowers_CatapultsShower),
        step(balance.generalPowerArrowsCooldownBase, balance.generalPowerArrowsCooldownPerLevel,
             Progress::GeneralTechPowers_ArchersShower)};
    const float recharge = Config::GetActiveBoostFactor(BoostType::RECHARGE);
    const float potions = Config::GetTotalPotionsModifier(PotionType::SKILLS);
    for (int power = 0; power < steps.Count(); ++power) {
        float& counter = timeReloadPowerCounter[power];
        // The cap makes a full counter equal its length exactly, which is the state that counts as
        // ready.
        counter = std::min(counter + steps[power] * recharge * potions, timeReloadPower[power]);
    }

    UpgradesController& spawner = *upgradesController;
    // At home the player's spawn meter fills towards 1, faster with level and boost. In an
    // invasion the enemy's meter runs in plain seconds and has no cap here.
    if (worldScreen == WorldScreen::Defence) {
        spawner.timeSpawn += step(balance.spawnTimeIncrementBase, balance.generalArmySpawnCooldown,
                                  Progress::GeneralTechArmy_SpawnCooldown) *
                             Config::GetActiveBoostFactor(BoostType::RELOAD);
    } else {
        spawner.enemyTimeSpawn += Time::Delta();
    }
    spawner.timeSpawn = std::min(spawner.timeSpawn, 1.0f);
}

void MainController::AdvanceBannerTimer() {
    // Unscaled time keeps the banner's length the same at any game speed. ShowLoseWaveUI and
    // ShowWinWaveUI start this timer by setting isPlayingAnimation.
    timer += Time::UnscaledDelta();
    if (timer < timeToChange) return;
    timer = 0;
    isPlayingAnimation = false;
    ChangeScreen(WorldScreen::Upgrade);
}

void MainController::WatchDefence() {
    // Defeat is tested first, so a gate that falls in the same frame as the last enemy still loses
    // the wave.
    if (gateLifeActual <= 0) {
        ExpectingFinishGame = false;
        CallAfter(kResultDelay, {this, &MainController::ShowLoseWaveUI});
        CallAfter(kResultDelay, {this, &MainController::LoseWave});
        // A loss ends rage at once, while a win does so in WinWave, after the delay.
        UpdateRage(false);
    } else if (!waveController->isWavePlaying && waveController->waveTimeActual <= 0 &&
               !AnySoldierAlive(upgradesController->cohortsEnemyArray)) {
        ExpectingFinishGame = false;
        CallAfter(kResultDelay, {this, &MainController::ShowWinWaveUI});
        CallAfter(kResultDelay, {this, &MainController::WinWave});
    }
}

void MainController::WatchInvasion() {
    // An empty schedule means no more troops are to come, even if the wave still counts as
    // playing. The invasion is lost only when those on the field are dead too.
    const bool armySpent = !waveController->isWavePlaying || waveController->schedule.empty();
    // In an invasion this is the enemy's wall, so zero means victory, and it wins even if the last
    // attacker dies in the same frame.
    if (gateLifeActual <= 0) {
        ExpectingFinishGame = false;
        CallAfter(kResultDelay, {this, &MainController::WinInvasion});
    } else if (armySpent && !AnySoldierAlive(upgradesController->cohortsFriendArray)) {
        ExpectingFinishGame = false;
        CallAfter(kResultDelay, {this, &MainController::LoseInvasion});
    }
}

void MainController::StartWave(bool isDefence) {
    DestroyOffer();
    uiIconManager->BattleStart(true);
    Progress::halfWave = false;

    // Powers begin a battle empty, unlike the towers and catapults below: a reload of 10 starts
    // those at 9.8.
    timeReloadPowerCounter.fill(0);
    upgradesController->towerTimeReloadCounter = upgradesController->towerTimeReload * kStartingLoad;
    for (CatapultController* catapult : upgradesController->catapultsController) {
        if (catapult) catapult->timeReloadCounter = catapult->timeReload * kStartingLoad;
    }
    Config::ActivateBoosts();

    if (isDefence) {
        RollRage();
        Progress::CheckpointSave();
        waveController->StartWave();
    } else {
        // The first units are respawned only if potions were applied, and before the assault is
        // started.
        if (UpgradesController::ApplyActivatedPotions()) waveController->RespawnFirstUnits();
        waveController->StartWaveRoman();
    }
    upgradesController->StartWave();

    ExpectingFinishGame = true;
    ChangeScreen(isDefence ? WorldScreen::Defence : WorldScreen::AttackStarted);
    if (isDefence) ShowFirstWaveTutorial();
    onWaveStart.Dispatch();
}

void MainController::RollRage() {
    // The counter is raised by UpdateRage after wins and cleared by a loss, so rage needs a run of
    // victories before chance has a say. With a chance of 0.25, draws below 0.25 start it.
    if (Prefs::GetInt(Config::pandemoniumCounterKey) < Config::gameBalance.pandemoniumWaves) return;
    if (Random::Value() >= Config::gameBalance.pandemoniumChance) return;
    Config::pandemoniumActivated = true;
    CountUp(Config::pandemoniumRepeatedKey);
}

void MainController::UpdateRage(bool win) {
    Config::pandemoniumActivated = false;
    if (!win) {
        Prefs::SetInt(Config::pandemoniumCounterKey, 0);
        Prefs::SetInt(Config::pandemoniumRepeatedKey, 0);
        Prefs::Flush();
    } else if (Progress::playerWave() >= Config::gameBalance.pandemoniumMinWaves) {
        CountUp(Config::pandemoniumCounterKey);
    }
}

void MainController::ShowFirstWaveTutorial() {
    const auto showOnce = [](int wave, bool& shown, const char* popup) {
        if (Progress::playerWave() != wave || shown) return false;
        shown = true;
        Progress::SaveTutorial();
        Instantiate(popup);
        return true;
    };
    // One popup at most appears per start. If both balance values name the same wave, the
    // elephants' popup waits until that wave is started again.
    if (showOnce(Config::gameBalance.waveArmyPerWave, Progress::tutorialSpecialArmy,
                 "Canvas/Tutorial/CanvasTutorial_FirstWaveArmy"))
        return;
    showOnce(Config::gameBalance.waveElephantPerWave, Progress::tutorialSpecialElephants,
             "Canvas/Tutorial/CanvasTutorial_FirstWaveElephants");
}

void MainController::ShowLoseWaveUI() {
    uiController->LoseWave();
    isPlayingAnimation = true;
}

void MainController::ShowWinWaveUI() {
    uiController->WinWave();
    isPlayingAnimation = true;
}

// Also reached from CancelWave, which takes back the ad counts in advance; a count added here
// needs its counterpart there.
void MainController::LoseWave() {
    SendWavePlayAnalitic("Wave_Lose");
    ++Config::adsVideoDamageCounter;
    UpgradesController::isExtraDamageActive = false;
    CountTowardsAds(Config::gameBalance.adsVideoCounterLoseWave, Config::gameBalance.adsInterstitialCounterLoseWave);
    Config::DeactivateBoosts();
    WaveEnd();
    onWaveLose.Dispatch();
}

void MainController::WinWave() {
    SendWavePlayAnalitic("Wave_Won");
    CheckPlayerWavePromo(400, "400_waves_won");
    CheckPlayerWavePromo(200, "200_waves_won");
    CheckPlayerWavePromo(50, "050_waves_won");
    // The checks above run while playerWave is still the wave just won, those below when it is the
    // next one. Moving this line shifts the wave at which they apply.
    Progress::playerWave += 1;
    CheckPlayerWavePromo(50, "Promo_Wave_50");
    CheckPlayerWavePromo(100, "Promo_Wave_100");
    StoreLevel();
    Prefs::Flush();

    Config::adsVideoDamageCounter = 0;
    Config::adsVideoDamageCounterSeen = 0;
    CountTowardsAds(Config::gameBalance.adsVideoCounterWinWave, Config::gameBalance.adsInterstitialCounterWinWave);
    Config::DeactivateBoosts();
    WaveEnd();
    UpdateRage(true);
    // Moves the gem window of DropItemBehaviour on by one wave; losses leave it where it is.
    Progress::lootWavesCounter += 1;
    onWaveWon.Dispatch();
}

// The common ending of won, lost and cancelled waves. The wall and structure are restored before
// anything is saved, and after a win the saves already hold the raised playerWave.
void MainController::WaveEnd() {
    waveController->FinishWave();
    // What is still in the air must not harm the wall that is about to be restored.
    for (Object* javelin : Object::FindAllWithTag(BattleTag::kGateJavelin)) DestroyNow(javelin);
    uiIconManager->BattleEnd(false);
    SetWallLife();
    upgradesController->SetInitialStructure(true);
    Progress::SaveFinishedWave();
    uiWaveController->SetPhaseInitial();
    uiController->UpdateSpeedButton();
    CallAfter(kOffersDelay, {this, &MainController::ShowVideos});
    SubmitScore();
    achievementsController->CheckAchievementsWave();
    Progress::CheckpointSave();
    quarnEngine->AutoSave();
    onWaveEnd.Dispatch();
}

void MainController::CancelWave() {
    // Without this the watcher could still report a result of its own during the half second
    // before LoseWave runs.
    ExpectingFinishGame = false;
    // An abandoned wave must not bring ads nearer: take back what LoseWave will add.
    CountTowardsAds(-Config::gameBalance.adsVideoCounterLoseWave, -Config::gameBalance.adsInterstitialCounterLoseWave);
    // Balances the increment in LoseWave: a counter of 3 goes to 2 here and back to 3 there.
    --Config::adsVideoDamageCounter;
    ShowLoseWaveUI();
    CallAfter(kCancelDelay, {this, &MainController::LoseWave});
}

void MainController::WinInvasion() {
    Config::DeactivateBoosts();
    uiController->WinInvasion();
    uiIconManager->BattleEnd(false);
    SendInvasionAnalitic("Map_Won");

    UnlockCityCharacter();
    Progress::CitiesConquered[Enemy::LevelIndexSelected] = true;
    StoreLevel();
    Progress::SaveCitiesConquered();

    CountTowardsAds(Config::gameBalance.adsVideoCounterWinInvasion,
                    Config::gameBalance.adsInterstitialCounterWinInvasion);

    int conquered = 0;
    for (int city = 0; city < Progress::CitiesConquered.Count(); ++city) {
        // The tally reads the stored keys, not the array changed above, which is why it comes
        // after SaveCitiesConquered. The comparison adds 1 for a conquered city, whatever positive
        // number is stored.
        conquered += Prefs::GetInt("citiesConquered_" + std::to_string(city)) > 0;
    }
    // The totals must match exactly; 51 cities send nothing.
    if (conquered == 100) quarnEngine->SendAnalyticCustom("100_colonies_conquered");
    if (conquered == 50) quarnEngine->SendAnalyticCustom("050_colonies_conquered");

    quarnEngine->AutoSave();
    CallAfter(kMapDelayAfterWin, {this, &MainController::LoadMap});
}

void MainController::UnlockCityCharacter() {
    const int index = Enemy::cityCharacterIndex;
    switch (Enemy::cityCharacter) {
        case CityCharacter::Hero:
            // A hero already at level 4 stays there, while one at 0 is unlocked at 1.
            Progress::HeroeLvl[index] = std::max(Progress::HeroeLvl[index], 1);
            Enemy::tempUnlockedChara = true;
            break;
        case CityCharacter::Mercenary:
            Progress::UnitsTechMercenary[index] = true;
            Enemy::tempUnlockedChara = true;
            break;
        // Roulette and bank do not use the index; they only raise their flag.
        case CityCharacter::Roulette: Enemy::tempUnlockedRoulette = true; break;
        case CityCharacter::Bank: Enemy::tempUnlockedBank = true; break;
        case CityCharacter::None: break;
    }
}

void MainController::LoseInvasion() {
    Config::DeactivateBoosts();
    uiController->LoseInvasion();
    uiIconManager->BattleEnd(false);
    SendInvasionAnalitic("Map_Lose");
    CountTowardsAds(Config::gameBalance.adsVideoCounterLoseInvasion,
                    Config::gameBalance.adsInterstitialCounterLoseInvasion);
    StoreLevel();
    quarnEngine->AutoSave();
    CallAfter(kMapDelayAfterLoss, {this, &MainController::LoadMap});
}

void MainController::LoadMap() {
    DestroyOffer();
    musicController->ChangeTrack(MusicController::kMapTrack, true);
    // Saved once more before the scene is replaced, so what changed during the delay since the
    // result is included.
    quarnEngine->AutoSave();
    Scenes::Load("MapScene");
}

}  // namespace vallum
