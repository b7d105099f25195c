/*
 * Runs the consent update and then the form, each step starting from the callback of the one
 * before.
 */
#include "ads/ConsentGate.h"

#include "engine/core/Log.h"
#include "host/ConsentService.h"

namespace vallum {

void GatherAdConsent(Callback<> gathered) {
    const auto afterForm = [gathered](const std::string& error) {
        if (!error.empty()) return Log::Error("Consent gathering failed: {}", error);
        Log::Info("Google Mobile Ads consent updated: {}", ConsentService::Get().StatusName());
        gathered();
    };
    ConsentService::Get().UpdateConsentInformation(false, [afterForm](const std::string& error) {
        if (!error.empty()) return Log::Error("Form error {}", error);
        ConsentService::Get().LoadAndShowFormIfRequired(afterForm);
    });
}

// Both must agree: an acceptance of true gives false while ads may not be requested. A refusal
// returns without asking the service.
bool MayPersonalizeAds(bool acceptance) {
    return acceptance && ConsentService::Get().CanRequestAds();
}

}  // namespace vallum
