#pragma once

#include "engine/text/DateTime.h"
#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

struct QuarnEngineConfiguration;
struct WebResponse;

/// A clock that the player cannot set. It asks a web service for the time until one answer is valid, and from then on
/// runs by itself, through pauses too.
class QuarnEngineTimeRetriever : public AbstractQuarnEngineComponent {
public:
    QuarnSignal onTimeRetrieved;
    /// With the seconds that were added after a pause.
    QuarnTypedSignal<float> onTimeFix;

    void Initialize(QuarnEngine* engine, QuarnEngineConfiguration* configuration, bool isDebugEnabled);
    void TryRequestTime(bool overwrite, bool useFallback);

    /// Unix seconds: 0 before the first answer, -1 when switched off.
    double lastTimeStamp() const { return isEnabled ? lastTimeStamp_ : -1; }
    bool IsPaused() const { return paused; }
    static DateTime UnixTimeStampToDateTime(double unixTimeStamp);
    static bool CanUseSecureRequests();

    void OnFrame() override;
    void OnPause(bool pausing) override;

private:
    void EndRequest(const WebResponse& response, bool requestingFallback);
    void RetrieveTime(std::string_view requestText, bool requestingFallback);
    void Fail();
    void AdvanceClock();
    void ClimbRetryLadder();

    double lastTimeStamp_ = 0;
    double pauseTime = 0;
    double secondsDiference = 0;
    /// A pause may have to be made up for in the next frame.
    bool paused = true;
    bool isEnabled = false;
    /// Stays set after a valid answer: one is enough for a run.
    bool isBusy = false;
    /// The next failed request is repeated at once.
    bool retryRequest = true;
    int currentTimerId = 0;
    float timerCounter = 0;
};

}  // namespace vallum
