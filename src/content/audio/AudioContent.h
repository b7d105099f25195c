#pragma once

namespace vallum {

class Object;

/// What a scenery sounds like.
enum class Ambience { Meadow, Forest, Coast, Desert };

/// Adds the music player to the scene being built. Only the first of a run stays.
void AddMusic();
/// Gives a scene's controller object its `SfxUIController` and an audio source.
void AddInterfaceSounds(Object& controller);
/// Gives the root of a scenery its loops. `SfxUIController::CheckScenarioSfx` starts them.
void AddAmbience(Object& scenery, Ambience ambience);

}  // namespace vallum
