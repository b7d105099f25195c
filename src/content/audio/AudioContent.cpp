/*
 * Equips scene objects with sound: a music player on an object of its own, the interface clips on
 * a controller object, and looping ambience on the root of a scenery. The three functions can be
 * called independently of each other. They only attach sources and assign clips; playback is left
 * to the controllers that receive them.
 */
#include "content/audio/AudioContent.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "interface/MusicController.h"
#include "interface/ScenariosSfx.h"
#include "interface/SfxUIController.h"

namespace vallum {
namespace {

struct AmbientLoop {
    Ambience ambience;
    const char* sound;
    float volume;
};

constexpr AmbientLoop kAmbientLoops[] = {
    {Ambience::Meadow, "ambience/birds", 0.5f}, {Ambience::Meadow, "ambience/wind", 0.3f},
    {Ambience::Forest, "ambience/birds", 0.8f}, {Ambience::Forest, "ambience/wind", 0.5f},
    {Ambience::Coast, "ambience/water", 0.8f},  {Ambience::Coast, "ambience/birds", 0.25f},
    {Ambience::Desert, "ambience/wind", 0.8f},  {Ambience::Desert, "ambience/crickets", 0.5f},
};

}  // namespace

void AddMusic() {
    Object& object = Object::Create("MusicController");
    object.SetTag("MusicController");
    object.Add<AudioSource>().loop = true;
    auto& music = object.Add<MusicController>();
    music.musicClip = {Sound("music/home"), Sound("music/map"), Sound("music/invasion")};
    music.wavesClips = Sound::Variants("music/wave");
}

void AddInterfaceSounds(Object& controller) {
    // An audio source that the controller already has is kept, so that it does not end up with
    // two.
    if (!controller.Get<AudioSource>()) controller.Add<AudioSource>();
    auto& sounds = controller.Add<SfxUIController>();
    sounds.sfxClickDefault = Sound("ui/click");
    sounds.sfxClickBuy = Sound("ui/buy");
    sounds.sfxClickClose = Sound("ui/close");
    sounds.sfxWinWave = Sound("ui/win_wave");
    sounds.sfxLoseWave = Sound("ui/lose_wave");
    sounds.sfxWinInvasion = Sound("ui/win_invasion");
    sounds.sfxLoseInvasion = Sound("ui/lose_invasion");
    sounds.sfxStartInvasion = Sound("ui/start_invasion");
    sounds.sfxLevelUp = Sound("ui/level_up");
    sounds.sfxCharacterUnlock = Sound("ui/character_unlock");
    sounds.sfxWindowOpen = Sound("ui/window_open");
}

void AddAmbience(Object& scenery, Ambience ambience) {
    auto& sounds = scenery.Add<ScenariosSfx>();
    for (const AmbientLoop& loop : kAmbientLoops) {
        if (loop.ambience != ambience) continue;
        // Every layer needs a source of its own, because the layers differ in clip and volume and
        // play at the same time.
        auto& source = scenery.Add<AudioSource>();
        source.clip = Sound(loop.sound);
        source.loop = true;
        source.SetVolume(loop.volume);
        sounds.audioSource.push_back(source);
    }
}

}  // namespace vallum
