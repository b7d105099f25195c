#include "interface/MusicController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

// PENDING(MainController): include the real classes in place of these.
enum class WorldScreen { Upgrade, Defence, Attack, AttackStarted };
struct MainController {
    static constexpr WorldScreen worldScreen = WorldScreen::Upgrade;
};
struct PlayerPrefsController {
    static constexpr bool isMusic = true;
};
struct AudioPrefsController {
    static constexpr float volumeMaster = 0.9f, volumeMusic = 1, volumeMusicUpgrade = 0.7f,
                           volumeMusicDefence[] = {0.9f, 0.7f}, volumeMusicMap = 1, volumeMusicAttack = 0.55f,
                           volumeMusicAttackStarted = 0.25f, volumeMusicFadeOffBattleSpeed = 0.2f,
                           volumeMusicFadeOffScreenSpeed = 0.35f, volumeMusicFadeOnSpeed = 0.1f,
                           volumeMusicFadeOnMapSpeed = 0.3f;
};

using Volumes = AudioPrefsController;

struct Fade {
    float speed;
    float volume;
};

Fade FadeOfPlace(int trackIndex) {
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
        fadeSpeed = Volumes::volumeMusicFadeOffScreenSpeed;
    } else {
        const Fade fade = FadeOfPlace(nextTrackIndex);
        fadeSpeed = fade.speed;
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
    audioSource->SetVolume(std::clamp(target, audioSource->Volume() - step, audioSource->Volume() + step));

    if (isChangingTrack && audioSource->Volume() == 0) {
        isChangingTrack = false;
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
