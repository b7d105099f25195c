#pragma once

#include <nlohmann/json_fwd.hpp>

#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

struct QuarnEngineRateServerConfiguration;
struct WebResponse;

/// Asks once for three remote switches, which come dressed as the entries of an offer wall.
class RateServerRetriever : public AbstractQuarnEngineComponent {
public:
    void Initialize(QuarnEngine* engine, QuarnEngineRateServerConfiguration* configuration, bool isDebugEnabled);
    void RequestRateServer();
    void RetrieveInfo(const nlohmann::ordered_json& answer);

    bool rateActivated() const { return rateActivated_; }
    int adsWaveStart() const { return adsWaveStart_; }
    int adsWaveFlag() const { return adsWaveFlag_; }

private:
    void EndRequest(const WebResponse& response);
    /// False for a member of ours that holds no number.
    bool ReadMember(const std::string& name, const nlohmann::ordered_json& value);

    Handle<QuarnEngineRateServerConfiguration> quarnEngineRateServerConfiguration;
    bool rateActivated_ = false;
    int adsWaveStart_ = 7;
    int adsWaveFlag_ = 3;
};

}  // namespace vallum
