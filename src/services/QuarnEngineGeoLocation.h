#pragma once

#include <nlohmann/json_fwd.hpp>

#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

struct WebResponse;

/// The player's country, asked once of a web service and then kept. The start-up does not start it.
class QuarnEngineGeoLocation : public AbstractQuarnEngineComponent {
public:
    /// Two letters; "DEF" while unknown.
    std::string userCountryCode = "DEF";

    void Initialize(QuarnEngine* engine, bool isDebugEnabled);
    void RequestGeoLocation();

private:
    void EndRequest(const WebResponse& response);
    void RetrieveInfo(const nlohmann::ordered_json& answer);
    void Fail(const std::string& reason);
    void SaveCountryCode();
    void LoadCountryCode();
};

}  // namespace vallum
