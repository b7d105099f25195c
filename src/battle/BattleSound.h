#pragma once

#include "engine/audio/AudioSource.h"

namespace vallum {

/// Plays a sound of the battle, if the player wants effects. `factor` is the sound's own entry in the volume table.
void PlayBattleSound(AudioSource& source, Sound clip, float factor);
/// The same for one of the clips, and only with that chance. It takes nothing from the rules' generator, so a battle
/// goes the same way heard or not.
void PlayBattleSound(AudioSource& source, const List<Sound>& clips, float factor, float chance = 1);

}  // namespace vallum
