#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Math.h"

namespace vallum {

class Mixer;

/// The way out to the loudspeakers. Until it is opened, and on a machine without a sound device, the game is silent
/// and otherwise the same.
namespace Audio {

void Open();
/// Mixes without a device: the caller takes the samples with `Mixer::Render`.
Mixer& OpenOffline();
void Close();
/// Holds every sound where it is, while the game is in the background.
void SetPaused(bool paused);

/// The mixer, or none while nothing is open.
Mixer* Output();

/// Plays a sound once that belongs to no source. The whole field is within earshot, so it is as loud anywhere.
void PlayAtPosition(Sound sound, Vec3 position, float volume = 1);

}  // namespace Audio
}  // namespace vallum
