/*
 * Runs the consent windows: accepting records the consent and starts the engine, while declining
 * or revoking quits the application. Initialize must come before the buttons, as it supplies the
 * handles they use.
 */
#include "services/PrivacyUI.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/text/Translation.h"
#include "engine/ui/Label.h"
#include "framework/QuarnInjector.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineFirebase.h"
#include "services/QuarnEnginePrivacy.h"

namespace vallum {

void PrivacyUI::Initialize(QuarnEnginePrivacy* privacy) {
    IsWindowOpen = true;
    quarnEnginePrivacy = privacy;
    quarnEngine = Inject<QuarnEngine>();
    quarnEngineFirebase = Inject<QuarnEngineFirebase>();
    SetupPrivacyBody();
}

void PrivacyUI::SetupPrivacyBody() {
    if (!PrivacyPolicyBody) return;
    // The link carries the id 0, which OnPointerClick looks for.
    const std::string link = fmt::format("{} <link=0><u>{}</u></link>", Translate("PRIVACY/policy_readout"),
                                         Translate("PRIVACY/policy_hlink"));
    // The label's own text is the format, so this works once; afterwards the placeholder is gone.
    PrivacyPolicyBody->SetText(FormatText(PrivacyPolicyBody->text(), link));
}

void PrivacyUI::ButtonAccept() {
    IsWindowOpen = false;
    // Recorded before the engine starts, so its components find the consent already given.
    quarnEnginePrivacy->ChangeAcceptance(true);
    quarnEngine->Initialize(&Owner());
}

void PrivacyUI::ButtonDecline() {
    Application::Quit();
}

void PrivacyUI::ButtonRevokeDefinitive() {
    quarnEnginePrivacy->RevokeConcent();
    quarnEngineFirebase->SetAnaliticCollectionEnabled(false);
    Application::Quit();
}

void PrivacyUI::ButtonClose() {
    IsWindowOpen = false;
    Destroy(Owner());
}

void PrivacyUI::ShowPrivacy() {
    quarnEngine->ShowPrivacyPolicy();
}

void PrivacyUI::OnPointerClick(const PointerEvent& event) {
    // While the info panel is up, a click must not reach the link behind it.
    if (windowInfo && windowInfo->ActiveSelf()) return;
    if (PrivacyPolicyBody && PrivacyPolicyBody->LinkAt(event.pressPosition) == 0) ShowPrivacy();
}

void PrivacyUI::OnAfterFrame() {
    if (!canBeClosed || !Input::BackPressed()) return;
    // One press closes one layer: the info panel first, the window itself at the next press.
    windowInfo && windowInfo->ActiveSelf() ? ButtonCloseInfo() : ButtonClose();
}

}  // namespace vallum
