/*
 * Sends one request to the configured server and copies up to three kinds of number from the JSON
 * answer into fields. The answer passes from EndRequest to RetrieveInfo and, member by member, to
 * ReadMember, which can stop the reading. Only an ID with a readable number makes the status
 * INITIALIZED.
 */
#include "services/RateServerRetriever.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/text/Format.h"
#include "engine/text/OutsideJson.h"
#include "host/WebClient.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineConfiguration.h"

namespace vallum {

void RateServerRetriever::Initialize(QuarnEngine* engine, QuarnEngineRateServerConfiguration* configuration,
                                     bool isDebugEnabled) {
    BeginInitializing(engine, isDebugEnabled);
    quarnEngineRateServerConfiguration = configuration;
    PostProgress("RATE SERVER - Initializing");
    RequestRateServer();
}

void RateServerRetriever::RequestRateServer() {
    PostProgress("RATE SERVER - Requesting server");
    WebClient::Get().Request(quarnEngineRateServerConfiguration->rateServer, {this, &RateServerRetriever::EndRequest});
}

void RateServerRetriever::EndRequest(const WebResponse& response) {
    if (!response.error.empty()) {
        quarnEngine->PostDebugError("RATE SERVER - Error: " + response.error);
        return SetStatus(ComponentStatus::ERROR);
    }
    PostProgress("RATE SERVER - Data received");
    RetrieveInfo(ParseOutsideJson<nlohmann::ordered_json>(response.text));
}

void RateServerRetriever::RetrieveInfo(const nlohmann::ordered_json& answer) {
    const auto entries = answer.find("offerwall");
    // An answer without this member leaves the status and the fields as they were.
    if (entries == answer.end()) return;
    for (const auto& entry : *entries) {
        for (const auto& member : entry.items()) {
            // The order of the members matters, and ordered_json keeps it: values before an
            // unreadable one stay in force, and the rest of the answer, later entries included, is
            // skipped.
            if (!ReadMember(member.key(), member.value())) return;
        }
    }
}

bool RateServerRetriever::ReadMember(const std::string& name, const nlohmann::ordered_json& value) {
    if (name != "ID" && name != "ICON" && name != "DESCRIPTION") return true;
    // Numbers are expected as text: "5" is read, a bare 5 is refused.
    const std::optional<int> number = value.is_string() ? TryParseInt(value.get<std::string>()) : std::nullopt;
    if (!number) return false;

    if (name == "ID") {
        // Another number, such as 2, leaves rateActivated_ as it was, yet the component still
        // becomes INITIALIZED.
        if (number == 0 || number == 1) rateActivated_ = number == 1;
        PostProgress(fmt::format("RATE SERVER - Result RATE: {}", *number));
        SetStatus(ComponentStatus::INITIALIZED);
    } else if (name == "ICON") {
        adsWaveStart_ = *number;
        PostProgress(fmt::format("RATE SERVER - Result WAVE START: {}", *number));
    } else {
        adsWaveFlag_ = *number;
        PostProgress(fmt::format("RATE SERVER - Result WAVE FLAG: {}", *number));
    }
    return true;
}

}  // namespace vallum
