#pragma once

#include "data/Enums.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Behaviour.h"

namespace vallum {

class AudioSource;

/// A scene's player of interface sounds. It also makes the scenery's ambience follow the player's sound switch.
class SfxUIController : public Behaviour {
public:
    Sound sfxClickDefault, sfxClickBuy, sfxClickClose;
    Sound sfxWinWave, sfxLoseWave, sfxWinInvasion, sfxLoseInvasion, sfxStartInvasion;
    Sound sfxLevelUp, sfxCharacterUnlock, sfxWindowOpen;

    void PlaySound(SfxUI sfxIndex);
    void StopSound();
    void CheckScenarioSfx();

    void OnCreate() override;
    void OnDestroy() override;

private:
    Handle<AudioSource> audioSource;
};

/// On the player of the scene, if it has one.
void PlayInterfaceSound(SfxUI sound);

}  // namespace vallum
