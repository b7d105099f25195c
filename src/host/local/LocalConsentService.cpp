/*
 * Imitates a consent service whose decision is kept in a file between runs.
 * `UpdateConsentInformation` has to succeed once before a form counts as required or ads may be
 * requested; the form then records the player's answer. The callbacks get an empty text on success
 * and an error message otherwise.
 */
#include "engine/storage/Settings.h"
#include "host/ConsentService.h"
#include "host/ServiceScreens.h"
#include "host/local/StandIn.h"

namespace vallum {
namespace {

constexpr auto kFile = "consent.json";
constexpr auto kUnreachable = "The consent service cannot be reached.";

struct Decision {
    bool regionKnown = false;
    // Says that the form was completed, with either answer; `consents` holds which.
    bool answered = false;
    bool consents = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Decision, regionKnown, answered, consents)

/// Asks only where the setting `ads.consentRequired` puts the player in a region that demands it.
class LocalConsentService final : public ConsentService {
public:
    void UpdateConsentInformation(bool, Answer done) override {
        StandIn::AnswerOnline("consent", [this, done](bool works) {
            // Written on the first success only; a later failure leaves the region known.
            if (works && !std::exchange(decision_.regionKnown, true)) StandIn::Write(kFile, decision_);
            done(works ? "" : kUnreachable);
        });
    }

    void LoadAndShowFormIfRequired(Answer done) override {
        // This is not `AnswerOnline`, so being offline does not matter, and a failure is reported
        // only if a form is due.
        StandIn::Answer("consentForm", [this, done](bool works) {
            if (!IsPrivacyOptionsRequired() || decision_.answered) return done("");
            works ? ShowForm(done) : done(kUnreachable);
        });
    }

    void ShowPrivacyOptionsForm(Answer done) override {
        StandIn::AnswerOnline("consentForm", [this, done](bool works) { works ? ShowForm(done) : done(kUnreachable); });
    }

    bool CanRequestAds() const override {
        // With the region known and consent required, a refusal gives false here, although
        // `StatusName` then says "Obtained".
        return decision_.regionKnown && (!IsRequestLocationInEeaOrUnknown() || decision_.consents);
    }
    bool IsPrivacyOptionsRequired() const override {
        return decision_.regionKnown && IsRequestLocationInEeaOrUnknown();
    }
    bool IsRequestLocationInEeaOrUnknown() const override { return Settings::GetBool("ads.consentRequired"); }

    std::string StatusName() const override {
        if (!decision_.regionKnown) return "Unknown";
        if (!IsRequestLocationInEeaOrUnknown()) return "NotRequired";
        return decision_.answered ? "Obtained" : "Required";
    }

private:
    void ShowForm(const Answer& done) {
        ServiceScreens::showConsentForm([this, done](bool consents) {
            decision_.answered = true;
            decision_.consents = consents;
            // Stored before `done` runs, so that the caller already sees the new answer in
            // `CanRequestAds`.
            StandIn::Write(kFile, decision_);
            done("");
        });
    }

    Decision decision_ = StandIn::ReadAs<Decision>(kFile);
};

}  // namespace

std::unique_ptr<ConsentService> ConsentService::MakeStandIn() {
    return std::make_unique<LocalConsentService>();
}

}  // namespace vallum
