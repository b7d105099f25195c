/*
 * Mixes voices into interleaved stereo under one lock. `Play` and `PlayOneShot` add voices, `Stop`
 * only marks them, and `Render` advances and sums them before the limiter. Finished voices are
 * removed when the next one starts, so rendering never releases a recording.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/Recording.h"

namespace vallum {
namespace {

constexpr std::size_t kMaxVoices = 64;
/// The starts of one sound are spread over its length, so that at most this many of it overlap.
constexpr int kVoicesPerSound = 4;
// A full glide from 0 to 1 takes 640 frames, or 20 ms.
constexpr float kGlidePerFrame = 1 / (0.02f * Recording::kRate);
constexpr float kLimiterReleasePerFrame = 1 / (0.3f * Recording::kRate);

}  // namespace

void Mixer::Play(std::shared_ptr<const Recording> recording, Group group, float volume, bool loop) {
    if (!recording) return;
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, std::mem_fn(&Voice::Finished));
    voices_.push_back({std::move(recording), group, volume, loop});
}

void Mixer::PlayOneShot(std::shared_ptr<const Recording> recording, Group group, float volume) {
    if (!recording) return;
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, std::mem_fn(&Voice::Finished));
    const bool justStarted = std::ranges::any_of(voices_, [&](const Voice& voice) {
        // A sound of 32000 frames is refused while another voice of it is before frame 8000,
        // whichever group started it.
        return voice.recording == recording && !voice.stopping && voice.frame < recording->Frames() / kVoicesPerSound;
    });
    // Only one-shots respect the limit; `Play` adds its voice even to a full mix.
    if (!justStarted && voices_.size() < kMaxVoices) voices_.push_back({std::move(recording), group, volume, false});
}

void Mixer::SetVolume(Group group, float volume) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.group == group) voice.volume = volume;
    }
}

void Mixer::Stop(Group group) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) voice.stopping |= voice.group == group;
}

void Mixer::Render(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) voice.AddTo(out);
    Limit(out);
}

void Mixer::Limit(std::span<float> out) {
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        const float peak = std::max(std::abs(out[i]), std::abs(out[i + 1]));
        limiterGain_ += (1 - limiterGain_) * kLimiterReleasePerFrame;
        // The gain drops at once and recovers slowly: a peak of 1.9 brings it down to 0.5. Both
        // sides share it, which keeps the stereo balance.
        if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
        out[i] *= limiterGain_;
        out[i + 1] *= limiterGain_;
    }
}

bool Mixer::Voice::Finished() const {
    return frame >= recording->Frames() || (stopping && gain <= 0);
}

void Mixer::Voice::AddTo(std::span<float> out) {
    const float target = stopping ? 0 : volume;
    for (std::size_t i = 0; i + 1 < out.size() && !Finished(); i += 2) {
        // Moves by at most one step and lands exactly on the target, so a stopped voice does reach
        // the 0 that `Finished` waits for.
        gain = std::clamp(target, gain - kGlidePerFrame, gain + kGlidePerFrame);
        out[i] += gain * recording->Sample(frame, 0);
        out[i + 1] += gain * recording->Sample(frame, 1);
        // Wraps before `Finished` can see the end, so a loop ends only by being stopped.
        if (++frame == recording->Frames() && loop) frame = 0;
    }
}

}  // namespace vallum
