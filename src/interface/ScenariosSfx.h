#pragma once

#include "engine/scene/Behaviour.h"

namespace vallum {

class AudioSource;

/// The looping ambient sounds of a scenery, switched together.
class ScenariosSfx : public Behaviour {
public:
    List<Handle<AudioSource>> audioSource;

    void TurnOnSfx();
    void TurnOffSfx();
};

}  // namespace vallum
