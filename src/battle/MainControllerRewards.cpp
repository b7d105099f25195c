/*
 * Pays out what a kill earns and decides which offers, ads and analytics events follow.
 * KilledEnemy adds money and experience to the shared player progress and hands over to
 * CheckAndTryLevelUp, which raises the level and saves it. ShowVideos tries an offer first and an
 * interstitial second; the money video and the interstitial both need the finished main tutorial,
 * a minimum wave, the player at home and a counter in ConfigPrefsController that has reached its
 * flag. The money and rating canvases are held in offerObject and rateObject, so that they can be
 * hidden, shown again or destroyed together.
 */
#include "battle/MainController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "economy/WaveEndOffers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "host/Device.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;
namespace Config = ConfigPrefsController;

/// What a kill's reward becomes under a boost.
float Boosted(BoostType type, float amount) {
    // Without an active boost the amount passes through unchanged; an active one with a modifier
    // of 1.5 turns 20 into 30.
    if (!Config::IsBoostActivated(type)) return amount;
    const BoostDefinition* boost = Config::GetBoostDefinition(type);
    return boost ? boost->modifier * amount : 0;
}

bool AdsAllowedFrom(float minWave) {
    return Progress::mainTutorialCompleted() && Progress::playerWave() >= minWave && MainController::IsAtHome();
}

}  // namespace

// Money is earned at home only, while experience comes from kills on either side and is boosted in
// Defence alone. The level check comes last because it needs the new total.
void MainController::KilledEnemy(float income, float exp) {
    if (IsAtHome()) Progress::playerMoney += Boosted(BoostType::MONEY, income);
    Progress::playerExp += worldScreen == WorldScreen::Defence ? Boosted(BoostType::XP, exp) : exp;
    CheckAndTryLevelUp();
}

void MainController::CheckAndTryLevelUp() {
    const auto& thresholds = Progress::playerExpLevels;
    // The threshold is looked up by the present level. Past the end of the list experience still
    // adds up, but no level follows.
    if (!thresholds.HasIndex(Progress::playerLevel) || Progress::playerExp < thresholds[Progress::playerLevel]) return;
    LevelUp();
    // LevelUp has already raised playerLevel, so the event carries the new level.
    quarnEngine->SendAnalyticCustom("user_levelup", "PropValue",
                                    UIController::FormatString(Progress::playerLevel, true));
}

void MainController::LevelUp() {
    sfxUIController->PlaySound(SfxUI::LevelUp);
    Progress::xpVideorewardGiven = false;
    Instantiate("Canvas/CanvasLevelUp");
    ++Progress::playerLevel;
    Progress::playerExpPoints += Config::gameBalance.playerExperiencePointsPerLevel;
    // Experience beyond the threshold is dropped: 130 against a threshold of 100 still starts the
    // next level from 0. One kill therefore raises the level by one at most.
    Progress::playerExp = 0;
    StoreLevel();
    Prefs::Flush();
}

void MainController::ShowVideos() {
    ShowOfferVideo();
    ShowInterstitial();
}

void MainController::ShowOfferVideo() {
    Log::Info("[VIDEO REWARD] ShowOfferVideo Method");
    Destroy(offerObject);
    Log::Info("[VIDEO REWARD] Requirements: Player wave: {} | adsVideoMinWave: {} | WorldScreen: {}",
              Progress::playerWave(), Config::gameBalance.adsVideoMinWave, NameOf(worldScreen));
    const bool offered = TryOfferVideoForMoney();
    Log::Info("[VIDEO REWARD] Video Reward Finished");
    // The rating is only a stand-by for calls in which no video offer was put up, so the two are
    // never put up by the same call.
    if (!offered) TryOfferRating();
}

bool MainController::TryOfferVideoForMoney() {
    if (!AdsAllowedFrom(Config::gameBalance.adsVideoMinWave)) return false;
    Log::Info("[VIDEO REWARD] Requirements Accepted");
    Log::Info("[VIDEO REWARD] Video counter: Player wave: {} | adsVideoMinWave: {}", Config::adsVideoCounter,
              Config::gameBalance.adsVideoCounterFlag);
    if (Config::adsVideoCounter < Config::gameBalance.adsVideoCounterFlag) return false;

    Log::Info("[VIDEO REWARD] Video counter Accepted");
    if (!quarnEngine->IsVideoRewardLoaded()) {
        ReportNoFill();
        return false;
    }
    Log::Info("[VIDEO REWARD] Video Reward Loaded");
    // The count starts over only when an offer is really put up. With no video loaded it keeps its
    // value, and the next call can try again at once.
    Config::adsVideoCounter = 0;
    offerObject = Instantiate("Canvas/CanvasMoneyForVideo");
    offerObject->Get<MoneyForVideo>()->SetData();
    return true;
}

void MainController::TryOfferRating() {
    // With a rateProbability of 0.2, a draw of 0.15 goes on and a draw of 0.2 ends here.
    if (Prefs::GetInt("ratedGame") != 0 || Random::Value() >= Config::gameBalance.rateProbability || !IsAtHome())
        return;
    Destroy(rateObject);
    if (Progress::playerWave() < Config::gameBalance.rateMinWave) return;
    // On an iPhone the engine's rating request takes the place of the canvas, and rateObject
    // receives no new one.
    if (Device::Get().Platform() == RuntimePlatform::IPhonePlayer) return quarnEngine->RateApp();
    rateObject = Instantiate("Canvas/CanvasMoneyForRate");
    rateObject->Get<MoneyForRate>()->SetData();
}

void MainController::ShowInterstitial() {
    if (!AdsAllowedFrom(Config::gameBalance.adsInterstitialMinWave)) return;
    if (Config::adsInterstitialCounter < Config::gameBalance.adsInterstitialCounterFlag) return;
    // Reset ahead of the VIP test, so a VIP's count starts over too, although no ad is shown.
    Config::adsInterstitialCounter = 0;
    if (Progress::IsVipUser()) return;
    quarnEngine->ShowMediationInterstitial(AnalyticsAdsPosition::In_Game);
    sfxUIController->StopSound();
}

void MainController::ShowWaveOffer() {
    if (!AdsAllowedFrom(Config::gameBalance.adsVideoMinWave)) return;
    if (Config::adsVideoDamageCounter < Config::gameBalance.adsVideoDamageCounterFlag) return;
    if (quarnEngine->IsVideoRewardLoaded()) {
        Instantiate("Canvas/CanvasDamageForVideo");
    } else {
        ReportNoFill();
    }
}

void MainController::ReportNoFill() {
    // The event carries the country code, so nothing is reported until geolocation is initialized.
    if (quarnEngine->GetStatusGeoLocation() != ComponentStatus::INITIALIZED) return;
    quarnEngine->SendAnalyticCustom("VideoReward", "NoFillRate", quarnEngine->GetCountryCode());
}

void MainController::HideOffer() {
    if (offerObject) offerObject->Get<MoneyForVideo>()->HideButton();
    if (rateObject) rateObject->Get<MoneyForRate>()->HideButton();
}

void MainController::UnhideOffer() {
    if (offerObject) offerObject->Get<MoneyForVideo>()->UnhideButton();
    if (rateObject) rateObject->Get<MoneyForRate>()->UnhideButton();
}

void MainController::DestroyOffer() {
    Destroy(offerObject);
    Destroy(rateObject);
}

void MainController::CheckPlayerWavePromo(int promoWaveValue, const std::string& analiticName) {
    if (Progress::playerWave() == promoWaveValue) quarnEngine->SendAnalyticCustom(analiticName);
}

void MainController::SubmitScore() {
    quarnEngine->SubmitToLeaderboard(Progress::playerWave(), 0);
}

void MainController::SendWavePlayAnalitic(const std::string& waveStatus) {
    const int wave = Progress::playerWave();
    // Up to wave 200 each wave is reported, from there to 999 the multiples of 25, and from 1000
    // on the multiples of 50: 225 is sent and 230 is not, 1050 is sent and 1025 is not.
    if (wave > 200 && wave % (wave < 1000 ? 25 : 50) != 0) return;
    quarnEngine->SendAnalyticCustom("Wave_Play", "Waves", UIController::FormatString(wave, true));
    quarnEngine->SendAnalyticCustom(waveStatus, "Waves", UIController::FormatString(wave, true));
}

void MainController::SendInvasionAnalitic(const std::string& result) {
    const std::string colony = UIController::FormatString(EnemyPrefsController::LevelIndexSelected, false);
    quarnEngine->SendAnalyticCustom(result, "Colony", colony);
    quarnEngine->SendAnalyticCustom("Map_Play", "Colony", colony);
}

}  // namespace vallum
