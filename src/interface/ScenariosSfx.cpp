/*
 * Starts or stops a scenery's audio sources as a group, without restarting those that are already
 * playing.
 */
#include "interface/ScenariosSfx.h"

#include "engine/audio/AudioSource.h"

namespace vallum {

void ScenariosSfx::TurnOnSfx() {
    for (const Handle<AudioSource>& source : audioSource) {
        if (!source->IsPlaying()) source->Play();
    }
}

void ScenariosSfx::TurnOffSfx() {
    for (const Handle<AudioSource>& source : audioSource) source->Stop();
}

}  // namespace vallum
