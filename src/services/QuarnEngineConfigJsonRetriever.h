#pragma once

#include <nlohmann/json_fwd.hpp>

#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

struct WebResponse;

/// A test of two configuration versions against each other, in which each player is given a side by chance.
struct LocalABTestingData {
    int testID = 0;
    bool enableLocalTesting = false;
    float sideAChance = 0;
    int sideAConfigVersion = 0;
    float sideBChance = 0;
    bool sideBOnlyNewPlayers = false;
    int sideBConfigVersion = 0;
};

/// Fetches a JSON configuration from the game's own web service and stores it. The start-up does not start it.
class QuarnEngineConfigJsonRetriever : public AbstractQuarnEngineComponent {
public:
    bool shouldCheckServer = false;
    /// Asks the bare address, and never reads the stored configuration.
    bool isForTesting = false;
    bool isForBalancing = false;
    LocalABTestingData localABTestingData;

    void Initialize(QuarnEngine* engine);
    void RequestJson();
    void TryLoadLocalJSON() const;
    void SetData(const nlohmann::json&) {}
    void SaveJson(const nlohmann::json& configuration);

    bool IsServerReadCompleted() const { return isServerReadCompleted; }
    bool IsServerReadErrorConnection() const { return isServerReadErrorConnection; }
    bool IsServerReadErrorData() const { return isServerReadErrorData; }
    int GetStatusDoneLoading() const { return static_cast<int>(status()); }
    void SetStatusTimeOut() { SetStatus(ComponentStatus::TIME_OUT); }

private:
    std::string Address() const;
    int ConfigVersion() const;
    void EndRequest(const WebResponse& response, const std::string& address);
    void Fail(bool& kindOfError, const std::string& line);

    bool isServerReadCompleted = false;
    bool isServerReadErrorConnection = false;
    bool isServerReadErrorData = false;
};

}  // namespace vallum
