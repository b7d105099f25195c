/*
 * Keeps flags for loading, loaded and shown ads and writes debug lines around them. Requests and
 * routine checks leave the loaded flags as they are, and a show uses up its flag.
 */
#include "ads/FacebookProvider.h"

#include <fmt/core.h>

#include "ads/QuarnEngineAds.h"

namespace vallum {

void FacebookProvider::InitializeBanner(const std::string&) {
    // Clearing the loading flag as well lets the request below pass its guard.
    isLoadingBanner = isLoadedBanner = false;
    RequestBanner();
}

void FacebookProvider::RequestBanner() {
    // The exchange tests and sets in one step: the first call finds false and logs, the next finds
    // true and returns. While a banner is shown, the flag is not touched.
    if (isBeingShownBanner || std::exchange(isLoadingBanner, true)) return;
    Debug("FB AUDIENCE NETWORK - Requesting banner");
}

void FacebookProvider::CheckRoutineBanner() {
    if (!isLoadedBanner) RequestBanner();
    Debug(fmt::format("FB AUDIENCE NETWORK - Routine check BANNER: {}", TrueOrFalse(isLoadedBanner)));
}

void FacebookProvider::ShowBanner(AnalyticsAdsPosition, AdsBannerPosition) {
    // Takes the flag away while testing it, so one loaded banner cannot be shown twice.
    if (!std::exchange(isLoadedBanner, false)) {
        return Debug("FB AUDIENCE NETWORK - Trying to show BANNER but no BANNER could be found");
    }
    isBeingShownBanner = true;
    Debug("FB AUDIENCE NETWORK - Showing BANNER");
}

void FacebookProvider::RequestInterstitial() {
    if (!isBeingShown) Debug("FB AUDIENCE NETWORK - Requesting Interstitial");
}

void FacebookProvider::CheckRoutineInterstitial() {
    if (!isLoaded) RequestInterstitial();
    Debug(fmt::format("FB AUDIENCE NETWORK - Routine check INTERSTITIAL: {}", TrueOrFalse(isLoaded)));
}

void FacebookProvider::ShowInterstitial(AnalyticsAdsPosition) {
    if (!std::exchange(isLoaded, false)) return Debug("FB AUDIENCE NETWORK - Interstitial is not ready");
    quarnEngineAds.SetInterstitialStatus(InterstitialStatus::PLAYING);
    Debug("FB AUDIENCE NETWORK - Showing Interstitial");
    isBeingShown = true;
    RequestInterstitial();
}

}  // namespace vallum
