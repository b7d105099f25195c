/*
 * Plays interface clips on the sibling AudioSource and switches the scenery's ambience to match
 * the player's sound setting. PlayInterfaceSound finds the registered player through the injector,
 * and PlaySound then looks up the clip and its loudness in a table. The setting is read at each
 * call, so CheckScenarioSfx has to be called again for the ambience to follow a change.
 */
#include "interface/SfxUIController.h"

#include "data/AudioPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/audio/AudioSource.h"
#include "framework/QuarnInjector.h"
#include "interface/ScenariosSfx.h"

namespace vallum {
namespace {

struct InterfaceSound {
    SfxUI index;
    // A pointer to member, so the table can be constant while each SfxUIController supplies its
    // own clips.
    Sound SfxUIController::*clip;
    float factor;
};

// A sound without a row here is silently ignored by PlaySound.
constexpr InterfaceSound kSounds[] = {
    {SfxUI::ClickDefault, &SfxUIController::sfxClickDefault, 1},
    {SfxUI::ClickBuy, &SfxUIController::sfxClickBuy, 1},
    {SfxUI::ClickClose, &SfxUIController::sfxClickClose, 1},
    {SfxUI::WinWave, &SfxUIController::sfxWinWave, 0.5f},
    {SfxUI::LoseWave, &SfxUIController::sfxLoseWave, 0.8f},
    {SfxUI::WinInvasion, &SfxUIController::sfxWinInvasion, 0.5f},
    {SfxUI::LoseInvasion, &SfxUIController::sfxLoseInvasion, 0.8f},
    {SfxUI::StartInvasion, &SfxUIController::sfxStartInvasion, 0.7f},
    {SfxUI::LevelUp, &SfxUIController::sfxLevelUp, 1},
    {SfxUI::CharacterUnlock, &SfxUIController::sfxCharacterUnlock, 1},
    {SfxUI::WindowOpen, &SfxUIController::sfxWindowOpen, 0.75f},
};

}  // namespace

void SfxUIController::PlaySound(SfxUI sfxIndex) {
    if (!PlayerPrefsController::isSfx) return;
    const float volume = AudioPrefsController::volumeMaster * AudioPrefsController::volumeUI;
    for (const InterfaceSound& sound : kSounds) {
        // With a master volume of 0.8 and an interface volume of 0.5, WinWave plays at 0.8 * 0.5 *
        // 0.5 = 0.2.
        if (sound.index == sfxIndex) audioSource->PlayOneShot(this->*sound.clip, volume * sound.factor);
    }
}

void SfxUIController::StopSound() {
    audioSource->Stop();
}

void SfxUIController::CheckScenarioSfx() {
    const Handle<Object> scenery = Object::FindWithTag("ScenarioObject");
    const Handle<ScenariosSfx> ambience = scenery ? scenery->Get<ScenariosSfx>() : nullptr;
    // Covers both a scene without a tagged scenery and a scenery without ambient sounds.
    if (!ambience) return;
    if (PlayerPrefsController::isSfx) {
        ambience->TurnOnSfx();
    } else {
        ambience->TurnOffSfx();
    }
}

void SfxUIController::OnCreate() {
    audioSource = Sibling<AudioSource>();
    QuarnInjector::the().SetObject<SfxUIController>(this);
}

void SfxUIController::OnDestroy() {
    QuarnInjector::the().RemoveObject<SfxUIController>();
}

void PlayInterfaceSound(SfxUI sound) {
    if (const auto player = Inject<SfxUIController>()) player->PlaySound(sound);
}

}  // namespace vallum
