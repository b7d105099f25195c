#pragma once

#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

struct QuarnEngineConfiguration;

/// Keeps the player's acceptance of the privacy terms, and asks for it before any service starts.
class QuarnEnginePrivacy : public AbstractQuarnEngineComponent {
public:
    ConsentStatus consentStatus = ConsentStatus::UNKNOWN;
    float admobEUCheckTimeout = 10;
    bool inEUOrUnknown = false;

    bool savedAcceptance() const;
    bool acceptanceExist() const;

    void Initialize();
    /// Whether the player has decided. If not, the consent window opens a little later.
    bool CheckAcceptance(QuarnEngine* engine);
    void InvokePrivacyPolicy();
    void ShowAgreement();
    void ShowPostAgreement();
    void ShowPrivacyPolicy(const QuarnEngineConfiguration& configuration) const;
    void ChangeAcceptance(bool acceptance);
    void RevokeConcent();

    /// The two answers to a request for the player's region.
    void OnRequestSuccess();
    void OnRequestFailed();

    void OnFrame() override;

private:
    /// The check is settled: by a stored decision, an answer or the time-out.
    bool timedout = false;
    float timeoutTimer = 0;
    Handle<Object> privacyObject;
};

/// Passes the answers of an ad network's region check on to the privacy component.
class ConsentInfoUpdateListener {
public:
    explicit ConsentInfoUpdateListener(QuarnEnginePrivacy& privacy) : quarnEnginePrivacy(privacy) {}

    void onConsentInfoUpdated(int statusOrdinal);
    void onFailedToUpdateConsentInfo(const std::string& errorDescription);

private:
    Handle<QuarnEnginePrivacy> quarnEnginePrivacy;
};

}  // namespace vallum
