/*
 * Fetches the time over the web and then keeps it running from frame deltas. A request ends in
 * RetrieveTime or Fail, and the status that they set decides what OnFrame does next: advance the
 * clock, or count towards the next try. isBusy allows one request at a time, and Fail frees it
 * again. Pauses are measured in OnPause and added by AdvanceClock.
 */
#include "services/QuarnEngineTimeRetriever.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "host/Device.h"
#include "host/WebClient.h"
#include "services/QuarnEngineConfiguration.h"

namespace vallum {
namespace {

/// Up to this level Android gets unencrypted requests only.
constexpr int minAndroidAPI = 20;
/// Seconds between the retries.
constexpr Array<float, 5> timers{10, 20, 30, 60, 120};
constexpr double kShortestCorrectedPause = 1;
constexpr std::string_view kTimestampMember = "\"timestamp\":";

// Abidjan keeps UTC all year, so its time stamp needs no correction for an offset or summer time.
std::string FallbackAddress(std::string_view scheme) {
    return fmt::format("{}?key={}&format=json&by=zone&zone=Africa/Abidjan",
                       WebAddress(scheme, "web.timeZoneHost", "/v2.1/get-time-zone"),
                       PercentEncode(Settings::GetString("web.timeZoneApiKey")));
}

}  // namespace

void QuarnEngineTimeRetriever::Initialize(QuarnEngine* engine, QuarnEngineConfiguration* configuration,
                                          bool isDebugEnabled) {
    BeginInitializing(engine, isDebugEnabled);
    isEnabled = configuration->enableTimeRetriever;
    TryRequestTime(false, true);
}

bool QuarnEngineTimeRetriever::CanUseSecureRequests() {
    return Device::Get().SdkLevel() > minAndroidAPI;
}

void QuarnEngineTimeRetriever::TryRequestTime(bool overwrite, bool useFallback) {
    if (!isEnabled || isBusy || (status() == ComponentStatus::INITIALIZED && !overwrite)) return;
    timerCounter = 0;
    isBusy = true;

    const bool secure = CanUseSecureRequests();
    const bool fallback = useFallback || !secure;
    const std::string address = fallback ? FallbackAddress(secure ? "https" : "http")
                                         : WebAddress("https", "web.timeHost", "/GetRomeTimestamp");
    WebClient::Get().Request(address,
                             {this, [this, fallback](const WebResponse& response) { EndRequest(response, fallback); }});
}

void QuarnEngineTimeRetriever::EndRequest(const WebResponse& response, bool requestingFallback) {
    if (response.error.empty()) return RetrieveTime(response.text, requestingFallback);
    // Fail must come first: it clears isBusy, and while that is set the repeat would return at
    // once.
    Fail();
    if (std::exchange(retryRequest, false)) TryRequestTime(false, true);
}

void QuarnEngineTimeRetriever::RetrieveTime(std::string_view requestText, bool requestingFallback) {
    const std::size_t member = requestText.find(kTimestampMember);
    if (member == requestText.npos) return Fail();
    requestText.remove_prefix(member + kTimestampMember.size());
    // In a fallback answer the number ends at a comma, in the other at the closing brace. The text
    // "timestamp":1700000000, gives 1700000000; without the end mark the value becomes 0 and is
    // refused.
    const std::size_t end = requestText.find(requestingFallback ? ',' : '}');
    const double timeStamp = end == requestText.npos ? 0 : TryParseDouble(requestText.substr(0, end)).value_or(0);
    if (timeStamp <= 0 || timeStamp >= DateTime::Max().ToUnixSeconds()) return Fail();

    lastTimeStamp_ = timeStamp;
    // A pause that ended before this answer is already part of it.
    secondsDiference = 0;
    SetStatus(ComponentStatus::INITIALIZED);
    onTimeRetrieved.Dispatch();
}

void QuarnEngineTimeRetriever::Fail() {
    SetStatus(ComponentStatus::ERROR);
    isBusy = false;
}

void QuarnEngineTimeRetriever::OnFrame() {
    if (isEnabled && status() == ComponentStatus::INITIALIZED) AdvanceClock();
    if (status() == ComponentStatus::ERROR && !isBusy) ClimbRetryLadder();
}

void QuarnEngineTimeRetriever::AdvanceClock() {
    const double frame = Time::UnscaledDelta();
    lastTimeStamp_ += frame;
    // The frame is already added, so it is taken off the pause: 60 seconds with a frame of 0.02
    // add 59.98. A pause of up to one second, or no longer than the frame, is left alone.
    if (!std::exchange(paused, false) || secondsDiference <= std::max(kShortestCorrectedPause, frame)) return;
    lastTimeStamp_ += secondsDiference - frame;
    onTimeFix.Dispatch(static_cast<float>(secondsDiference - frame));
}

void QuarnEngineTimeRetriever::ClimbRetryLadder() {
    timerCounter += Time::UnscaledDelta();
    if (timerCounter < timers[currentTimerId]) return;
    // Gives each step a second request at once if the first ends with an error. The waits grow
    // from 10 to 120 seconds and then stay at 120.
    retryRequest = true;
    TryRequestTime(false, true);
    currentTimerId = std::min(currentTimerId + 1, timers.Count() - 1);
}

void QuarnEngineTimeRetriever::OnPause(bool pausing) {
    if (pausing) {
        paused = true;
        pauseTime = Time::SinceStartup();
    }
    // On the way into a pause this is about 0, on the way out it is the length of the pause.
    secondsDiference = Time::SinceStartup() - pauseTime;
}

DateTime QuarnEngineTimeRetriever::UnixTimeStampToDateTime(double unixTimeStamp) {
    // NaN fails both comparisons, so it also ends up at the start of 1970.
    if (unixTimeStamp >= DateTime::Min().ToUnixSeconds() && unixTimeStamp <= DateTime::Max().ToUnixSeconds()) {
        return DateTime::FromUnixSeconds(unixTimeStamp);
    }
    Log::Info("{}", unixTimeStamp);
    Log::Error("The time stamp is outside the range of dates");
    return DateTime::FromUnixSeconds(0);
}

}  // namespace vallum
