#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/scene/Object.h"
#include "framework/QuarnSignal.h"

namespace vallum {

class AchievementsController;
class BankController;
class LightingController;
class MusicController;
class QuarnEngine;
class SfxUIController;
class SorcererTowerController;
class UIController;
class UIIconManager;
class UIWaveController;
class UpgradesController;
class WaveController;

/// The master of the battle scene. It opens the scene, switches between its screens, watches every wave and invasion to
/// its end, and hands out what they earn. It is spread over MainControllerStart, -Battle and -Rewards.cpp.
class MainController : public Behaviour {
public:
    static constexpr float TIME_LAPSE_GIFTS = 30;

    /// The map sets it before the battle scene is loaded; inside the scene only `ChangeScreen` does.
    static inline WorldScreen worldScreen = WorldScreen::Upgrade;
    /// A wave or an invasion is running and its end is being watched.
    static inline bool ExpectingFinishGame = false;
    static inline float lastTimescale = 1;

    /// On the screens Upgrade and Defence, as opposed to the two of an invasion.
    static bool IsAtHome() { return worldScreen == WorldScreen::Upgrade || worldScreen == WorldScreen::Defence; }
    /// On the screens Defence and AttackStarted.
    static bool IsFighting() {
        return worldScreen == WorldScreen::Defence || worldScreen == WorldScreen::AttackStarted;
    }

    static void FreezeGame();
    static void UnfreezeGame();

    /// Of the wall that is fought over: the player's at home, the enemy's in an invasion.
    float gateLife = 0;
    float gateLifeActual = 0;
    /// The cooldowns of war cry, boulder shower and arrow shower. A power is ready when its counter reaches its length.
    Array<float, 3> timeReloadPower;
    Array<float, 3> timeReloadPowerCounter;
    /// How long the banner of a wave's end stands, in unscaled seconds.
    float timeToChange = 4.1f;

    QuarnSignal onWaveStart;
    QuarnSignal onWaveEnd;
    QuarnSignal onWaveLose;
    QuarnSignal onWaveWon;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDestroy() override;

    // The scene and its screens.
    void ChangeScreen(WorldScreen screenToLoad);
    void SetWallLife();
    void GivePendingProducts();
    /// Returns whether the product could be granted.
    bool OnIAPConsumed(int index);
    static void TranslateOldPlayerPrefs();
    static void TranslateTutorial(const std::string& oldKey, const std::string& newKey, int completeValue);

    // Waves and invasions.
    void StartWave(bool isDefence);
    void ShowLoseWaveUI();
    void ShowWinWaveUI();
    void LoseWave();
    void WinWave();
    void WaveEnd();
    void CancelWave();
    void WinInvasion();
    void LoseInvasion();
    void LoadMap();
    static void UpdateRage(bool win);

    // Rewards, offers and reports.
    void KilledEnemy(float income, float exp);
    void CheckAndTryLevelUp();
    void LevelUp();
    void ShowVideos();
    void ShowOfferVideo();
    void ShowInterstitial();
    void ShowWaveOffer();
    void HideOffer();
    void UnhideOffer();
    void DestroyOffer();
    void CheckPlayerWavePromo(int promoWaveValue, const std::string& analiticName);
    void SubmitScore();
    void SendWavePlayAnalitic(const std::string& waveStatus);

private:
    static void StoreLevel();

    void TakeReferences();
    static void LoadProgress();
    static void PlaceScenery();

    void RefreshSubscriptionGifts();
    void AdvanceCooldowns();
    void AdvanceBannerTimer();
    void WatchDefence();
    void WatchInvasion();
    static void RollRage();
    static void ShowFirstWaveTutorial();
    static void UnlockCityCharacter();
    void SendInvasionAnalitic(const std::string& result);

    bool TryOfferVideoForMoney();
    void TryOfferRating();
    void ReportNoFill();

    float _timeLapsesGiftsCounter = 0;
    float timer = 0;
    bool isPlayingAnimation = false;
    Handle<Object> offerObject;
    Handle<Object> rateObject;

    Handle<AchievementsController> achievementsController;
    Handle<BankController> bankController;
    Handle<LightingController> lightingController;
    Handle<MusicController> musicController;
    Handle<QuarnEngine> quarnEngine;
    Handle<SfxUIController> sfxUIController;
    Handle<SorcererTowerController> sorcererTowerController;
    Handle<UIController> uiController;
    Handle<UIIconManager> uiIconManager;
    Handle<UIWaveController> uiWaveController;
    Handle<UpgradesController> upgradesController;
    Handle<WaveController> waveController;
};

}  // namespace vallum
