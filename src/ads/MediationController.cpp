/*
 * Starts Google Mobile Ads once, hands the player's choice to the mediation adapters and requests
 * the first ads. Consent gathering runs beside the start and leads back into InitializeAds, whose
 * guard lets one start through.
 */
#include "ads/MediationController.h"

#include "ads/ConsentGate.h"
#include "engine/core/Log.h"
#include "host/ConsentService.h"

namespace vallum {
namespace {

/// Each adapter with the switch through which it takes the player's acceptance.
constexpr std::pair<const char*, const char*> kAdapterConsents[] = {
    {"Chartboost", "gdprBehavioral"},
    {"Chartboost", "ccpaOptInSale"},
    {"OtherNetwork", "gdpr.consent"},
    {"OtherNetwork", "privacy.consent"},
    {"Pangle", "gdpr"},
    {"Pangle", "ccpa"},
    {"AppLovin", "hasUserConsent"},
    {"ironSource", "consent"},
};

}  // namespace

void MediationController::Initialize(bool acceptance) {
    // Where ads may already be requested, the start does not wait for the consent round.
    // MayPersonalizeAds would give the same value here, as its second condition has just been met.
    if (ConsentService::Get().CanRequestAds()) InitializeAds(acceptance);
    InitializeConsent(acceptance);
}

void MediationController::InitializeConsent(bool acceptance) {
    GatherAdConsent({this, [this, acceptance] { UpdateConsent(acceptance); }});
}

void MediationController::UpdateConsent(bool acceptance) {
    InitializeAds(MayPersonalizeAds(acceptance));
}

void MediationController::InitializeAds(bool acceptance) {
    // The consent gate asks again when it has gathered consent, often before the networks have answered the first
    // start; a second start would request every ad twice.
    if (initialized_ || status() == ComponentStatus::INITIALIZING) return;
    Log::Info("Privacy Acceptance: {}", TrueOrFalse(acceptance));
    // With mediation off the formats stay empty, so the show methods return false.
    if (!mediationConfiguration->enableMediation) return;

    SetStatus(ComponentStatus::INITIALIZING);
    // The formats must exist before the networks answer, because FinishInitializing dereferences
    // them.
    videoReward.emplace(mediationConfiguration->videoRewardId);
    interstitial.emplace(mediationConfiguration->interstitialId);
    banner.emplace(mediationConfiguration->bannerId);
    Log::Info("[MediationController] Initializing...");
    const auto finish = [this, acceptance](const List<AdAdapterStatus>& adapters) {
        FinishInitializing(adapters, acceptance);
    };
    AdNetworks::Get().Initialize(AdNetwork::GoogleMobileAds, {}, {this, finish});
}

void MediationController::FinishInitializing(const List<AdAdapterStatus>& adapters, bool acceptance) {
    for (const AdAdapterStatus& adapter : adapters) {
        Log::Info("[MediationController] Adapter: {} {}.", adapter.name,
                  adapter.ready ? "is initialized" : "not ready");
    }
    // Sent before the first requests, so that these go out with the choice already passed on. The
    // whole table is sent, whether or not an adapter reported ready.
    for (const auto& [adapter, choice] : kAdapterConsents) AdNetworks::Get().SetConsent(adapter, choice, acceptance);

    // One ready adapter is enough: of two, one ready and one not, the result is INITIALIZED. An
    // empty list gives false. The banner is left out, as its Show makes its own request.
    if (std::ranges::any_of(adapters, &AdAdapterStatus::ready)) {
        Log::Info("[MediationController] INITIALIZED");
        SetStatus(ComponentStatus::INITIALIZED);
        videoReward->Request();
        interstitial->Request();
    }
    initialized_ = true;
}

void MediationController::HideBanner() {
    if (banner) banner->Hide();
}

}  // namespace vallum
