/*
 * Keeps the clocks as sums that `BeginFrame` advances once a frame. Scale, holds and the frame
 * limit touch only the game clock; the unscaled clock takes the full length. Time in the
 * background is kept in a sum of its own and joins in `SinceStartup`.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace vallum::Time {
namespace {

/// After a hitch the game clock moves on by this much at most, instead of trying to catch up.
constexpr float kLongestFrame = 1.0f / 3;

float scale = 1, delta = 0, unscaledDelta = 0;
double now = 0, unscaledNow = 0, inBackground = 0;
std::int64_t frameCount = 0;
bool inPhysicsStep = false;
int holds = 0;
std::optional<double> virtualStart;

}  // namespace

float Delta() {
    return inPhysicsStep ? kPhysicsStep : delta;
}

float UnscaledDelta() {
    return unscaledDelta;
}

double Now() {
    return now;
}

double UnscaledNow() {
    return unscaledNow;
}

double SinceStartup() {
    return unscaledNow + inBackground;
}

std::int64_t FrameCount() {
    return frameCount;
}

float Scale() {
    return scale;
}

void SetScale(float newScale) {
    // Written so that negative values and not-a-number also give 0.
    scale = newScale > 0 ? std::min(newScale, 100.0f) : 0;
}

void Hold() {
    ++holds;
}

void Release() {
    --holds;
}

double DeviceUnixSeconds() {
    if (virtualStart) return *virtualStart + SinceStartup();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void UseVirtualDeviceClock(double unixSecondsNow) {
    // Stores the start rather than the present, so the virtual clock then runs on with
    // `SinceStartup`, background time included.
    virtualStart = unixSecondsNow - SinceStartup();
}

bool IsVirtual() {
    return virtualStart.has_value();
}

void BeginFrame(float unscaledSeconds) {
    ++frameCount;
    unscaledDelta = unscaledSeconds;
    // The limit applies before the scale: a frame of 0.5 seconds at scale 2 moves the game clock
    // by about 0.667, the unscaled one by 0.5.
    delta = holds > 0 ? 0 : std::min(unscaledSeconds, kLongestFrame) * scale;
    unscaledNow += unscaledDelta;
    now += delta;
}

void PassInBackground(double seconds) {
    inBackground += seconds;
}

void SetInPhysicsStep(bool inStep) {
    inPhysicsStep = inStep;
}

}  // namespace vallum::Time
