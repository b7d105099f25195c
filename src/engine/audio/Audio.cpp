/*
 * Owns the mixer and the SDL device that plays it. `Open` creates the mixer through `OpenOffline`
 * before the device, whose callback pulls samples from it with `Render`. When no device opens the
 * mixer is removed again, `Output` gives null and callers skip their sounds.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/audio/Recording.h"
#include "engine/core/Log.h"

namespace vallum::Audio {
namespace {

constexpr int kBufferFrames = 1024;
// Sources number their groups from 1, so stopping one never touches these sounds.
constexpr Mixer::Group kNoSource = 0;

/// The device is closed before the mixer that it reads is destroyed, however the program ends.
struct Speakers {
    Mixer mixer;
    SDL_AudioDeviceID device = 0;

    ~Speakers() {
        if (!device) return;
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

std::optional<Speakers> speakers;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    // SDL counts in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

void Open() {
    const SDL_AudioSpec format{.freq = Recording::kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = FillBuffer,
                               .userdata = &OpenOffline()};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) speakers->device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!speakers->device) {
        Log::Info("There is no sound device, so the game is silent: {}", SDL_GetError());
        Close();
    }
    // SDL opens a device paused, so this starts it. After `Close` it does nothing.
    SetPaused(false);
}

Mixer& OpenOffline() {
    // Replaces an open mixer, closing its device first; references to the old one end here.
    return speakers.emplace().mixer;
}

void Close() {
    speakers.reset();
}

void SetPaused(bool paused) {
    if (speakers && speakers->device) SDL_PauseAudioDevice(speakers->device, paused);
}

Mixer* Output() {
    return speakers ? &speakers->mixer : nullptr;
}

void PlayAtPosition(Sound sound, Vec3 /*position*/, float volume) {
    if (Mixer* mixer = Output()) mixer->PlayOneShot(sound.Load(), kNoSource, volume);
}

}  // namespace vallum::Audio
