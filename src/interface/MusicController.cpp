/*
 * Plays one track at a time and moves its volume toward a target set by the scene and the world
 * screen. ChangeTrack only notes the next index; OnFrame fades the old track to zero and then
 * calls StartTrack, which begins silently and sets the target for the fade in. The object outlives
 * scene changes, and a second one destroys itself on creation.
 */
#include "interface/MusicController.h"

#include <algorithm>

#include "battle/MainController.h"
#include "data/AudioPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

namespace Volumes = AudioPrefsController;

struct Fade {
    float speed;
    float volume;
};

Fade FadeOfPlace(int trackIndex) {
    // The scene is asked first, so on the map the value of worldScreen plays no part.
    if (Scenes::Current() == "MapScene") return {Volumes::volumeMusicFadeOnMapSpeed, Volumes::volumeMusicMap};
    switch (MainController::worldScreen) {
        case WorldScreen::Defence:
            return {Volumes::volumeMusicFadeOffBattleSpeed, Volumes::volumeMusicDefence[trackIndex]};
        case WorldScreen::Attack: return {Volumes::volumeMusicFadeOnSpeed, Volumes::volumeMusicAttack};
        case WorldScreen::AttackStarted:
            return {Volumes::volumeMusicFadeOffBattleSpeed, Volumes::volumeMusicAttackStarted};
        default: return {Volumes::volumeMusicFadeOnSpeed, Volumes::volumeMusicUpgrade};
    }
}

}  // namespace

void MusicController::ChangeTrack(int trackIndex, bool fadeOffChangingScreen) {
    nextTrackIndex = trackIndex;
    isChangingTrack = true;
    SetStatus(false, fadeOffChangingScreen);
}

int MusicController::SetWaveMusic() const {
    return Random::Range(0, static_cast<int>(wavesClips.size()));
}

void MusicController::SetStatus(bool forceVolume, bool fadeOffChangingScreen) {
    if (fadeOffChangingScreen) {
        // Here volumeTarget keeps its earlier value; StartTrack sets it anew once the old track is
        // silent.
        fadeSpeed = Volumes::volumeMusicFadeOffScreenSpeed;
    } else {
        const Fade fade = FadeOfPlace(nextTrackIndex);
        fadeSpeed = fade.speed;
        // The three volumes multiply: 0.5 for the place, 0.8 for music and 0.5 for master give
        // 0.2.
        volumeTarget = fade.volume * Volumes::volumeMusic * Volumes::volumeMaster;
    }

    if (!PlayerPrefsController::isMusic) {
        volumeTarget = 0;
    } else if (forceVolume) {
        audioSource->SetVolume(volumeTarget);
    }
}

void MusicController::OnCreate() {
    if (QuarnInjector::the().HasInstance<MusicController>()) {
        // Otherwise the OnDestroy of this duplicate would remove the registered player from the
        // injector.
        removeFromInjector = false;
        Owner().SetActive(false);  // so that a search by tag finds the one that plays
        Destroy(Owner());
        return;
    }
    Owner().KeepAcrossScenes();
    audioSource = Sibling<AudioSource>();
    StartTrack(musicClip[kHomeTrack]);
    QuarnInjector::the().SetObject<MusicController>(this);
}

void MusicController::OnFrame() {
    if (!PlayerPrefsController::isMusic) audioSource->SetVolume(0);

    const float target = isChangingTrack || !PlayerPrefsController::isMusic ? 0 : volumeTarget;
    const float step = Time::UnscaledDelta() * fadeSpeed;
    // Moves by at most one step and never past the target: from 0.30 with a step of 0.02, a target
    // of 0.50 gives 0.32 and a target of 0.31 gives 0.31. The fade out therefore lands on exactly
    // 0, which the test below relies on.
    audioSource->SetVolume(std::clamp(target, audioSource->Volume() - step, audioSource->Volume() + step));

    if (isChangingTrack && audioSource->Volume() == 0) {
        isChangingTrack = false;
        // The list is chosen when the fade out ends, not when the change was asked for, so by then
        // worldScreen must fit the index.
        StartTrack((MainController::worldScreen == WorldScreen::Defence ? wavesClips : musicClip)[nextTrackIndex]);
    }
}

void MusicController::OnDestroy() {
    if (removeFromInjector) QuarnInjector::the().RemoveObject<MusicController>();
}

void MusicController::StartTrack(Sound track) {
    audioSource->clip = track;
    audioSource->SetVolume(0);
    audioSource->Play();
    SetStatus(false, false);
}

}  // namespace vallum
