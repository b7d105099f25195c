/*
 * Scales battle sounds by the master, battle and own volumes, so 0.8, 0.5 and 0.5 play at 0.2.
 */
#include "battle/BattleSound.h"

#include "data/AudioPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Random.h"

namespace vallum {

void PlayBattleSound(AudioSource& source, Sound clip, float factor) {
    if (!PlayerPrefsController::isSfx) return;
    source.PlayOneShot(clip, AudioPrefsController::volumeMaster * AudioPrefsController::volumeBattle * factor);
}

void PlayBattleSound(AudioSource& source, const List<Sound>& clips, float factor, float chance) {
    static Generator dice;
    // An empty list leaves before the roll. With a chance of 0.3, rolls from 0.3 upwards stay
    // silent.
    if (clips.empty() || dice.Value() >= chance) return;
    PlayBattleSound(source, clips[dice.Range(0, clips.Count())], factor);
}

}  // namespace vallum
