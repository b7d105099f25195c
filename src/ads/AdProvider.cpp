/*
 * Keeps the hub's video status and the analytics in step. A start notes the position and sends an
 * impression, and the matching end sends its outcome for that same position.
 */
#include "ads/AdProvider.h"

#include "ads/QuarnEngineAds.h"
#include "services/QuarnEngine.h"

namespace vallum {

void AdProvider::Debug(const std::string& line) const {
    if (quarnEngineAds.debugEnabled) quarnEngineAds.quarnEngine->PostDebugInfo(line);
}

void AdProvider::ReportVideoStart(AnalyticsAdsPosition position) {
    quarnEngineAds.SetVideoRewardStatus(VideoRewardStatus::PLAYING);
    // Stored before the event is sent, because SendVideoEvent reads it here and again at the end.
    lastVideoPosition_ = position;
    SendVideoEvent(AnalyticsAdsAction::Impression);
}

void AdProvider::ReportVideoEnd(bool completed) {
    quarnEngineAds.SetVideoRewardStatus(completed ? VideoRewardStatus::COMPLETED : VideoRewardStatus::SKIPPED);
    SendVideoEvent(completed ? AnalyticsAdsAction::Completed : AnalyticsAdsAction::Skip);
}

void AdProvider::SendVideoEvent(AnalyticsAdsAction action) const {
    quarnEngineAds.quarnEngine->SendAnalyticAd(AnalyticsAdsType::VideoReward, action, lastVideoPosition_, provider_);
}

}  // namespace vallum
