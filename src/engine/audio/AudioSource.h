#pragma once

#include <cstdint>

#include "engine/audio/Sound.h"
#include "engine/scene/Behaviour.h"

namespace vallum {

/// Plays one clip, once or in a loop, and any number of one-shots over it. Whether it is playing follows the unscaled
/// clock and not the device, so the rules see the same with and without one.
///
/// Hiding or destroying it ends the clip and lets the one-shots ring out.
class AudioSource : public Behaviour {
public:
    AudioSource();

    /// Both are read by `Play`.
    Sound clip;
    bool loop = false;
    /// Starts the clip whenever the source is shown.
    bool playWhenEnabled = false;

    float Volume() const { return volume_; }
    /// Kept within 0 to 1.
    void SetVolume(float volume);

    /// Plays the clip from its start.
    void Play();
    /// Ends the clip and the one-shots.
    void Stop();
    /// Whether the clip is playing.
    bool IsPlaying() const;
    /// At `volume` times the source's own.
    void PlayOneShot(Sound sound, float volume = 1);

    void OnEnable() override;
    void OnDisable() override;

private:
    void StopClip();

    std::uint64_t clipGroup_;
    std::uint64_t oneShotGroup_;
    float volume_ = 1;
    double playingUntil_ = 0;
};

}  // namespace vallum
