#pragma once

#include <cstdint>

namespace vallum {

/// The game's clocks, in seconds. They only move when the loop moves them, so a run can be repeated exactly.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;

/// The length of this frame on the game clock; inside a physics step, the step.
float Delta();
float UnscaledDelta();
/// The game clock, which the time scale slows, speeds or stops.
double Now();
/// The sum of all unscaled frames. Time in the background is not part of it.
double UnscaledNow();
/// Since the start of the program, time in the background included.
double SinceStartup();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);
/// Stops the game clock without touching the scale, while something from outside covers the game. Holds add up.
void Hold();
void Release();

/// The device's clock as Unix seconds: the system's, unless a virtual one was started.
double DeviceUnixSeconds();
void UseVirtualDeviceClock(double unixSecondsNow);
bool IsVirtual();

// For the loop.
void BeginFrame(float unscaledSeconds);
void PassInBackground(double seconds);
void SetInPhysicsStep(bool inStep);

}  // namespace Time
}  // namespace vallum
