/*
 * Builds the address of the game's configuration service, requests a JSON answer and keeps it in
 * `Prefs`. `Initialize` leads to `RequestJson`, whose answer arrives in `EndRequest`; that stores
 * it or hands a connection or data error to `Fail`. With `shouldCheckServer` off there is no
 * request, and only the stored copy is looked at. Values stored by earlier runs, such as the
 * country, the experiment and the side of a local test, shape the next address.
 */
#include "services/QuarnEngineConfigJsonRetriever.h"

#include <nlohmann/json.hpp>

#include "data/ConfigPrefsController.h"
#include "data/GameBalance.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/OutsideJson.h"
#include "host/Device.h"
#include "host/WebClient.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

// The key names below refer to values already stored on players' devices, so renaming one loses
// what earlier runs saved under it.
constexpr auto localJsonKey = "localJsonId";
constexpr auto localJsonVersion = "localJsonVersion";
constexpr auto expIdKey = "experiment_ID";
constexpr auto expIdDefault = "default";
constexpr auto countryCodeKey = "countryCode";
constexpr auto savedABTestID = "savedABTestID";
constexpr auto savedABConfigVersionKey = "savedABConfigVersion";
constexpr int DEFAULT_CONFIG_VERSION = 2;

}  // namespace

void QuarnEngineConfigJsonRetriever::Initialize(QuarnEngine* engine) {
    BeginInitializing(engine, debugEnabled);
    // The request sets `isServerReadCompleted` when its answer comes. Without a request nothing
    // would, so the lines below set it at once.
    if (shouldCheckServer) return RequestJson();
    TryLoadLocalJSON();
    isServerReadCompleted = true;
}

void QuarnEngineConfigJsonRetriever::RequestJson() {
    const std::string address = Address();
    WebClient::Get().Request(address,
                             {this, [this, address](const WebResponse& response) { EndRequest(response, address); }});
}

std::string QuarnEngineConfigJsonRetriever::Address() const {
    std::string address = WebAddress("https", "web.configurationHost", "/web_services/RequestInfo.aspx?package=") +
                          Application::Identifier();
    if (isForTesting) return address;

    // A platform other than these two adds neither a platform nor a market to the address.
    const RuntimePlatform platform = Device::Get().Platform();
    if (platform == RuntimePlatform::Android) address += "&platform=android&market=googleplay";
    if (platform == RuntimePlatform::IPhonePlayer) address += "&platform=ios&market=appstore";
    address += "&appversion=" + Application::Version() + "&request=json&language=EN";
    // Encoded because a stored `a&b` would otherwise end the value at `a` and begin a new
    // parameter; it goes out as `a%26b`.
    if (Prefs::HasKey(countryCodeKey)) address += "&countrycode=" + PercentEncode(Prefs::GetString(countryCodeKey));
    if (isForBalancing) {
        address += "&experiment_id=test";
    } else if (Prefs::HasKey(expIdKey)) {
        address += "&experiment_id=" + PercentEncode(Prefs::GetString(expIdKey));
    } else {
        // The first request carries no experiment. The default is stored here, so later requests
        // name it until another value replaces it.
        Prefs::SetString(expIdKey, expIdDefault);
        Prefs::Flush();
    }
    return address + "&config_version=" + ToText(ConfigVersion());
}

int QuarnEngineConfigJsonRetriever::ConfigVersion() const {
    const LocalABTestingData& test = localABTestingData;
    if (!test.enableLocalTesting) return DEFAULT_CONFIG_VERSION;
    // The side is drawn once for each `testID` and then kept, so a player does not change sides
    // between runs. A new `testID` brings a new draw.
    if (!Prefs::HasKey(savedABTestID) || Prefs::GetInt(savedABTestID) != test.testID) {
        // The chances are weights and need not add up to 1: with 30 and 70 the draw lies between 0
        // and 100, and up to 30 means side A. With `sideBOnlyNewPlayers`, a stored language marks
        // an existing player, who gets side A whatever the draw.
        const bool sideA = Random::Range(0.0f, test.sideAChance + test.sideBChance) <= test.sideAChance ||
                           (test.sideBOnlyNewPlayers && Prefs::HasKey("selectedLanguage"));
        Prefs::SetInt(savedABTestID, test.testID);
        Prefs::SetInt(savedABConfigVersionKey, sideA ? test.sideAConfigVersion : test.sideBConfigVersion);
    }
    return Prefs::GetInt(savedABConfigVersionKey);
}

void QuarnEngineConfigJsonRetriever::EndRequest(const WebResponse& response, const std::string& address) {
    // Set before the answer is judged, so a failed request also counts as completed; the error
    // flags tell the two apart.
    isServerReadCompleted = true;
    if (!response.error.empty()) {
        Fail(isServerReadErrorConnection, "Error CONNECTION: " + response.error);
        return quarnEngine->PostDebugError("URL: " + address);
    }
    try {
        const auto configuration = ParseOutsideJson<nlohmann::json>(response.text);
        if (!configuration.is_object()) throw Error("the answer is not a JSON object");
        const auto version = configuration.value("json_version", nlohmann::json(0));
        // Takes the version as a number or as text: both 3 and "3" become the text 3. A missing
        // version counts as 0.
        const std::string versionText = version.is_string() ? version.get<std::string>() : version.dump();
        // An equal version is accepted: with a `jsonVersion` of 5, an answer of 4 is dropped and
        // one of 5 is stored.
        if (ParseInt(versionText) < ConfigPrefsController::gameBalance.jsonVersion) return;
        SetData(configuration);
        SaveJson(configuration);
        SetStatus(ComponentStatus::INITIALIZED);
    } catch (const std::exception& error) {
        Fail(isServerReadErrorData, std::string("Error DATA: ") + error.what());
    }
}

// `kindOfError` is one of the two error flags, passed by reference so that both kinds of failure
// share these steps.
void QuarnEngineConfigJsonRetriever::Fail(bool& kindOfError, const std::string& line) {
    quarnEngine->PostDebugError(line);
    kindOfError = true;
    SetStatus(ComponentStatus::ERROR);
    TryLoadLocalJSON();
}

void QuarnEngineConfigJsonRetriever::TryLoadLocalJSON() const {
    if (isForTesting || !Prefs::HasKey(localJsonKey) || !Prefs::HasKey(localJsonVersion)) return;
    if (!nlohmann::json::accept(Prefs::GetString(localJsonKey))) Log::Warning("The stored configuration is not JSON");
}

void QuarnEngineConfigJsonRetriever::SaveJson(const nlohmann::json& configuration) {
    Prefs::SetString(localJsonKey, configuration.dump());
    Prefs::Flush();
}

}  // namespace vallum
