/*
 * Gates the start of the engine on a stored privacy decision. The engine asks through
 * CheckAcceptance; without a decision, a region answer, a failure or the time-out in OnFrame
 * settles the wait. The flag timedout makes sure that just the first of these acts. A player
 * outside the region goes straight to the engine's Initialize, the others get the consent window.
 */
#include "services/QuarnEnginePrivacy.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "host/ConsentService.h"
#include "host/Device.h"
#include "services/PrivacyUI.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineConfiguration.h"

namespace vallum {
namespace {

constexpr auto keyAcceptance = "quarnEnginePrivacyAccept";
constexpr auto PRIVACY_JA = "/ja/index.html";
constexpr float kWindowDelay = 1;

}  // namespace

bool QuarnEnginePrivacy::savedAcceptance() const {
    return Prefs::GetBool(keyAcceptance);
}

bool QuarnEnginePrivacy::acceptanceExist() const {
    return Prefs::HasKey(keyAcceptance);
}

void QuarnEnginePrivacy::Initialize() {
    SetStatus(ComponentStatus::INITIALIZED);
    QuarnInjector::the().SetObject<QuarnEnginePrivacy>(this);
}

bool QuarnEnginePrivacy::CheckAcceptance(QuarnEngine* engine) {
    quarnEngine = engine;
    // The key's presence counts, not its value: a stored refusal also returns true and lets the
    // engine start.
    timedout = acceptanceExist();
    if (!timedout) InvokePrivacyPolicy();
    return timedout;
}

void QuarnEnginePrivacy::InvokePrivacyPolicy() {
    CallAfter(kWindowDelay, {this, &QuarnEnginePrivacy::ShowAgreement});
}

void QuarnEnginePrivacy::ShowAgreement() {
    // CheckAcceptance and a later region answer or time-out can both schedule this call, so the
    // second one must not open another window or ask after a decision.
    if (privacyObject || acceptanceExist()) return;
    privacyObject = Instantiate("CanvasPrivacy");
    privacyObject->Get<PrivacyUI>()->Initialize(this);
}

void QuarnEnginePrivacy::ShowPostAgreement() {
    Instantiate("CanvasPrivacyPost")->Get<PrivacyUI>()->Initialize(this);
}

void QuarnEnginePrivacy::ShowPrivacyPolicy(const QuarnEngineConfiguration& configuration) const {
    Device::Get().OpenAddress(configuration.webPrivacyPolicy + (Translation::Language() == "ja" ? PRIVACY_JA : ""));
}

void QuarnEnginePrivacy::ChangeAcceptance(bool acceptance) {
    Prefs::SetBool(keyAcceptance, acceptance);
    Prefs::Flush();
}

void QuarnEnginePrivacy::RevokeConcent() {
    // Removing the key, unlike storing false, makes acceptanceExist false, so the next
    // CheckAcceptance asks again.
    Prefs::DeleteKey(keyAcceptance);
    Prefs::Flush();
}

void QuarnEnginePrivacy::OnRequestSuccess() {
    // A late answer stops here; otherwise it could start the engine while the window still waits
    // for a decision.
    if (std::exchange(timedout, true)) return;
    inEUOrUnknown = ConsentService::Get().IsRequestLocationInEeaOrUnknown();
    inEUOrUnknown ? InvokePrivacyPolicy() : quarnEngine->Initialize();
}

void QuarnEnginePrivacy::OnRequestFailed() {
    if (!std::exchange(timedout, true)) InvokePrivacyPolicy();
}

void QuarnEnginePrivacy::OnFrame() {
    if (timedout) return;
    timeoutTimer += Time::UnscaledDelta();
    if (timeoutTimer >= admobEUCheckTimeout) OnRequestFailed();
}

void ConsentInfoUpdateListener::onConsentInfoUpdated(int statusOrdinal) {
    quarnEnginePrivacy->consentStatus = static_cast<ConsentStatus>(statusOrdinal);
    quarnEnginePrivacy->OnRequestSuccess();
}

void ConsentInfoUpdateListener::onFailedToUpdateConsentInfo(const std::string&) {
    quarnEnginePrivacy->consentStatus = ConsentStatus::UNKNOWN;
    quarnEnginePrivacy->OnRequestFailed();
}

}  // namespace vallum
