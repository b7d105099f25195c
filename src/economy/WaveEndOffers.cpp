/*
 * Slides the gold offers in and out and pays them. Present sets the sum and starts the slide,
 * HideButton and UnhideButton move the panel in between, and PayGold pays and destroys it. The
 * video panel presents itself when created; the rating panel waits for a call of SetData.
 */
#include "economy/WaveEndOffers.h"

#include "data/AnaliticConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "economy/RewardAnimation.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

using namespace Economy;
namespace Progress = PlayerPrefsController;

constexpr float kHideSeconds = 0.5f;
/// The video's panel waits for the end of the wave's banner.
constexpr float kVideoPanelDelay = 3.5f;
constexpr float kRateRewardDelay = 0.5f;

int VideoGold() {
    return ConfigPrefsController::GetVideosIncome(Progress::playerWave());
}

int RateGold() {
    return ConfigPrefsController::GetRateIncome(Progress::playerWave());
}

}  // namespace

void SlidingOffer::OnCreate() {
    mainTransform->SetAnchoredPosition(slide_.positionHidden);
}

void SlidingOffer::Present(int gold, float delay) {
    textMoneyReward->SetText(FormatNumber(gold, "###,###,###"));
    SlideTo(slide_.positionShown, slide_.showSeconds, delay);
}

void SlidingOffer::HideButton() {
    SlideTo(slide_.positionHidden, kHideSeconds, 0);
}

void SlidingOffer::UnhideButton() {
    SlideTo(slide_.positionShown, slide_.showSeconds, 0);
}

// Cancelling first matters for delayed slides: a panel hidden 2 seconds into its 3.5 second delay
// would otherwise still slide in.
void SlidingOffer::SlideTo(Vec2 position, float seconds, float delay) {
    Tweens::Cancel(mainTransform->Owner());
    Tweens::MoveLocal(mainTransform->Owner(), {position, 0}, seconds).With(slide_.ease).After(delay).Unscaled();
}

// Destroys the panel at the end, so callers do the rest of their work beforehand.
void SlidingOffer::PayGold(int gold) {
    Progress::playerMoney += gold;
    Prefs::Flush();
    Display().UpdateButtonGlows();
    RewardAnimation::ShowGold(gold);
    Destroy(Owner());
}

void MoneyForVideo::OnCreate() {
    SlidingOffer::OnCreate();
    SetData();
}

void MoneyForVideo::SetData() {
    Log::Info("[VIDEO REWARD] Video reward SetData Method called");
    Present(VideoGold(), kVideoPanelDelay);
    Log::Info("[VIDEO REWARD] Showing window from: {}", mainTransform->AnchoredPosition().y);
}

void MoneyForVideo::ButtonPressPlayVideo() {
    video_.Begin(AnalyticsAdsPosition::Extra_Coins);
}

void MoneyForVideo::OnFrame() {
    const auto completed = video_.Poll();
    if (!completed) return;
    // A video that was cut short ends the offer without payment.
    if (!*completed) return Destroy(Owner());
    Platform().SendAnalyticCustom(AnaliticConstants::EC_REWARDEDVIDEO, AnaliticConstants::PROP_VALUE,
                                  ToText(VideoGold()));
    PayGold(VideoGold());
}

void MoneyForRate::SetData() {
    Present(RateGold(), 0);
}

void MoneyForRate::ButtonPressRateGame() {
    // The panel stays until the delayed reward, so without this flag a second press within that
    // half second would pay again.
    if (std::exchange(pressed_, true)) return;
    Progress::ratedGame = true;
    // Saved before the store page opens, because the player may leave the game there.
    Progress::CheckpointSave();
    Platform().RateApp();
    Tweens::Delay(Owner(), kRateRewardDelay, {this, &MoneyForRate::GiveReward}).Unscaled();
}

void MoneyForRate::GiveReward() {
    PayGold(RateGold());
}

}  // namespace vallum
