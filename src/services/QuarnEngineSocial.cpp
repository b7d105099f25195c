/*
 * Hands texts and addresses to the device; the links built from the configuration check it for
 * null first.
 */
#include "services/QuarnEngineSocial.h"

#include "engine/core/Application.h"
#include "host/Device.h"
#include "host/WebClient.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineConfiguration.h"

namespace vallum {

void QuarnEngineSocial::Initialize(QuarnEngine* engine, QuarnEngineConfiguration* configuration) {
    quarnEngine = engine;
    quarnEngineConfiguration = configuration;
    SetStatus(ComponentStatus::INITIALIZED);
}

void QuarnEngineSocial::ShareAllMedia(const std::string& textTitle, const std::string& textBody) const {
    // The title is passed twice, so the first two arguments of the share call are the same text.
    Device::Get().ShareText(textTitle, textTitle, textBody);
}

void QuarnEngineSocial::RateApp() const {
    // The market scheme finds the store entry by the application's own identifier, so no
    // configuration is needed.
    Device::Get().OpenAddress("market://details?id=" + Application::Identifier());
}

void QuarnEngineSocial::MoreGames() const {
    if (!quarnEngineConfiguration) return;
    // The company identifier is encoded so that a character such as a space, sent as %20, does not
    // break the query.
    Device::Get().OpenAddress(WebAddress("http", "links.storeHost", "/store/apps/dev?id=") +
                              PercentEncode(quarnEngineConfiguration->googlePlayCompanyID));
}

void QuarnEngineSocial::FacebookPage() const {
    if (quarnEngineConfiguration) Device::Get().OpenAddress(quarnEngineConfiguration->facebookPage);
}

void QuarnEngineSocial::WebPage() const {
    if (quarnEngineConfiguration) Device::Get().OpenAddress(quarnEngineConfiguration->webPage);
}

}  // namespace vallum
