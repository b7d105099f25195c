/*
 * Finds the player's country code and keeps it in Prefs, so that later runs need no request.
 * Initialize either loads the stored code or sends a web request, whose answer passes through
 * EndRequest and RetrieveInfo. That path ends in a saved code and INITIALIZED, or in Fail and
 * ERROR.
 */
#include "services/QuarnEngineGeoLocation.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Prefs.h"
#include "engine/text/OutsideJson.h"
#include "host/WebClient.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

constexpr auto COUNTRY_CODE_KEY = "countryCode";
constexpr auto kStoredKey = "quarnEngineCountryCode";

}  // namespace

void QuarnEngineGeoLocation::Initialize(QuarnEngine* engine, bool isDebugEnabled) {
    BeginInitializing(engine, isDebugEnabled);
    PostProgress("GEO LOCATION - Initializing");
    if (!Prefs::HasKey(kStoredKey)) return RequestGeoLocation();
    SetStatus(ComponentStatus::INITIALIZED);
    LoadCountryCode();
}

void QuarnEngineGeoLocation::RequestGeoLocation() {
    PostProgress("GEO LOCATION - Requesting location");
    WebClient::Get().Request(WebAddress("http", "web.geoLocationHost", "/json"),
                             {this, &QuarnEngineGeoLocation::EndRequest});
}

void QuarnEngineGeoLocation::EndRequest(const WebResponse& response) {
    if (!response.error.empty()) return Fail("Error: " + response.error);
    PostProgress("GEO LOCATION - Data received");
    RetrieveInfo(ParseOutsideJson<nlohmann::ordered_json>(response.text));
}

void QuarnEngineGeoLocation::RetrieveInfo(const nlohmann::ordered_json& answer) {
    const auto code = answer.find(COUNTRY_CODE_KEY);
    // The type is checked because converting a JSON value that is not a string would throw:
    // {"countryCode": null} ends in Fail instead. An answer that is not an object has no such key
    // and ends there too.
    if (code == answer.end() || !code->is_string()) return Fail("No country code found at JSON");
    userCountryCode = *code;
    PostProgress("GEO LOCATION - Country code found: " + userCountryCode);
    // Only a code that was found is stored. After a failure the key stays as it was, so the next
    // Initialize without one asks the service again.
    SaveCountryCode();
    SetStatus(ComponentStatus::INITIALIZED);
}

void QuarnEngineGeoLocation::Fail(const std::string& reason) {
    quarnEngine->PostDebugError("GEO LOCATION - " + reason);
    SetStatus(ComponentStatus::ERROR);
}

void QuarnEngineGeoLocation::SaveCountryCode() {
    Prefs::SetString(kStoredKey, userCountryCode);
    PostProgress("GEO LOCATION - Saved country code: " + userCountryCode);
}

void QuarnEngineGeoLocation::LoadCountryCode() {
    userCountryCode = Prefs::GetString(kStoredKey);
    PostProgress("GEO LOCATION - Loaded country code: " + userCountryCode);
}

}  // namespace vallum
