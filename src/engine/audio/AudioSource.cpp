/*
 * Passes the calls of a source on to the shared mixer, and keeps the clip's end on the unscaled
 * clock for `IsPlaying`. The clip and the one-shots have a group each, so that `StopClip` leaves
 * the one-shots alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"

namespace vallum {
namespace {

Mixer::Group lastGroup = 0;

}  // namespace

AudioSource::AudioSource() : clipGroup_(++lastGroup), oneShotGroup_(++lastGroup) {}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // One-shots that already sound keep the volume they started with.
    if (Mixer* mixer = Audio::Output()) mixer->SetVolume(clipGroup_, volume_);
}

void AudioSource::Play() {
    // Comes before the check, so that playing without a clip still ends the old one.
    StopClip();
    if (!clip) return;
    // A missing sound has length 0 and so never counts as playing.
    playingUntil_ = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip.Length();
    if (Mixer* mixer = Audio::Output()) mixer->Play(clip.Load(), clipGroup_, volume_, loop);
}

void AudioSource::Stop() {
    StopClip();
    if (Mixer* mixer = Audio::Output()) mixer->Stop(oneShotGroup_);
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < playingUntil_;
}

void AudioSource::PlayOneShot(Sound sound, float volume) {
    if (Mixer* mixer = Audio::Output()) mixer->PlayOneShot(sound.Load(), oneShotGroup_, volume * volume_);
}

void AudioSource::OnEnable() {
    if (playWhenEnabled) Play();
}

void AudioSource::OnDisable() {
    StopClip();
}

void AudioSource::StopClip() {
    playingUntil_ = 0;
    if (Mixer* mixer = Audio::Output()) mixer->Stop(clipGroup_);
}

}  // namespace vallum
