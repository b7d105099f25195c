/*
 * Turns the platform's video state into one result per video, which the owner collects by polling.
 */
#include "economy/VideoWait.h"

#include "economy/EconomyTools.h"
#include "services/QuarnEngine.h"

namespace vallum {

bool VideoWait::Begin(AnalyticsAdsPosition position) {
    if (waiting_) return false;
    waiting_ = Economy::Platform().ShowMediationVideoReward(position);
    return waiting_;
}

std::optional<bool> VideoWait::Poll() {
    if (!waiting_ || Economy::Platform().IsVideoRewardPlaying()) return std::nullopt;
    // Cleared with the result, so the next Poll returns nothing and a reward cannot be given
    // twice.
    waiting_ = false;
    return Economy::Platform().IsVideoRewardCompleted();
}

}  // namespace vallum
