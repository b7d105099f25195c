/*
 * Picks a random sound from the list and plays it through a source or at a position, scaling the
 * caller's volume by volumeModifier.
 */
#include "framework/SoundPool.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace vallum {

Sound SoundPool::PlayRandomSound(AudioSource* audioSource, float volume) const {
    // Without a source no sound is drawn, and the caller gets none.
    const Sound sound = audioSource ? GetRandomSound() : Sound();
    if (sound) audioSource->PlayOneShot(sound, volumeModifier * volume);
    return sound;
}

Sound SoundPool::PlayRandomSoundAtPosition(Vec3 position, float volume) const {
    const Sound sound = GetRandomSound();
    if (sound) Audio::PlayAtPosition(sound, position, volumeModifier * volume);
    return sound;
}

Sound SoundPool::GetRandomSound() const {
    // An empty list has no valid index, so it is caught before drawing.
    return audios.empty() ? Sound() : audios[Random::Range(0, audios.Count())];
}

}  // namespace vallum
