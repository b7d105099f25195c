#pragma once

#include <string>

#include "engine/scene/Callback.h"
#include "host/Service.h"

namespace vallum {

/// Finds out whether the player must be asked before ads are requested, and asks.
class ConsentService : public Service<ConsentService> {
public:
    /// Told what went wrong, or the empty text.
    using Answer = Callback<const std::string&>;

    static std::unique_ptr<ConsentService> MakeStandIn();

    virtual void UpdateConsentInformation(bool underAgeOfConsent, Answer done) = 0;
    virtual void LoadAndShowFormIfRequired(Answer done) = 0;
    virtual void ShowPrivacyOptionsForm(Answer done) = 0;

    virtual bool CanRequestAds() const = 0;
    /// Whether the game must offer a way back to the form.
    virtual bool IsPrivacyOptionsRequired() const = 0;
    virtual bool IsRequestLocationInEeaOrUnknown() const = 0;
    /// "Unknown", "NotRequired", "Required" or "Obtained".
    virtual std::string StatusName() const = 0;
};

}  // namespace vallum
