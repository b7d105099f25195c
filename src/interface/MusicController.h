#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Behaviour.h"

namespace vallum {

class AudioSource;

/// The one music player of the whole run. Each place has its track and its volume; a change of track fades the old one
/// out and the new one in, on the unscaled clock.
class MusicController : public Behaviour {
public:
    static constexpr int kHomeTrack = 0;
    static constexpr int kMapTrack = 1;
    static constexpr int kInvasionTrack = 2;

    List<Sound> musicClip;
    /// No more than `AudioPrefsController::volumeMusicDefence` has volumes.
    List<Sound> wavesClips;

    /// During a defence wave the index is one of `wavesClips`, else of `musicClip`.
    void ChangeTrack(int trackIndex, bool fadeOffChangingScreen);
    /// Picks the index of a wave track at random.
    int SetWaveMusic() const;
    /// Aims the fade at the volume of the current place, or only sets the speed of fading out.
    void SetStatus(bool forceVolume, bool fadeOffChangingScreen);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void StartTrack(Sound track);

    Handle<AudioSource> audioSource;
    float fadeSpeed = 0;
    float volumeTarget = 0;
    int nextTrackIndex = 0;
    bool isChangingTrack = false;
    bool removeFromInjector = true;
};

}  // namespace vallum
