#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Object.h"
#include "framework/SharedAsset.h"

namespace vallum {

class AudioSource;

/// A set of sounds of which a random one is played. Each operation returns the sound, or none.
class SoundPool : public SharedAsset {
public:
    float volumeModifier = 1;
    List<Sound> audios;

    Sound PlayRandomSound(AudioSource* audioSource, float volume = 1) const;
    Sound PlayRandomSoundAtPosition(Vec3 position, float volume = 1) const;
    Sound GetRandomSound() const;
};

/// Keeps sound pools alive for as long as its scene.
class PreloadSoundpools : public Behaviour {
public:
    List<std::shared_ptr<SoundPool>> soundPools;
};

}  // namespace vallum
