/*
 * Checks music fades and interface sounds by running the loop for set times and then reading
 * volumes or rendered samples. The fixture registers one builder for two scenes, loads the first
 * and keeps handles to the player and its source, which ExpectAfter inspects after each wait. The
 * sound test renders from an offline mixer and takes a sample above zero as sound. Both parts
 * steer the code through static preference flags.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/MainController.h"
#include "content/audio/AudioContent.h"
#include "data/PlayerPrefsController.h"
#include "engine/Loop.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Recording.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/QuarnInjector.h"
#include "interface/MusicController.h"
#include "interface/SfxUIController.h"
#include "support/LogCapture.h"

namespace vallum {
namespace {

class Music : public testing::Test {
protected:
    Music() {
        PlayerPrefsController::isMusic = true;
        for (const char* scene : {"MainScene", "MapScene"}) Scenes::Register(scene, AddMusic);
        Scenes::Load("MainScene");
        // A frame of zero length brings the scene up without using any of the fade's time, so the
        // waits in the tests count from the start.
        Loop::Frame(0);
        music = Inject<MusicController>();
        source = music->Sibling<AudioSource>();
    }

    void ExpectAfter(float seconds, std::string_view track, float volume) {
        Loop::RunFor(seconds);
        EXPECT_EQ(source->clip.Name(), track);
        EXPECT_NEAR(source->Volume(), volume, 0.02f) << track;
        EXPECT_TRUE(source->IsPlaying());
    }

    Handle<MusicController> music;
    Handle<AudioSource> source;
};

TEST_F(Music, FadesFromPlaceToPlaceOnTheUnscaledClock) {
    // With a scale of 0, scaled time stands still, and a fade that followed it would never reach
    // the volumes below.
    Time::SetScale(0);
    ExpectAfter(1, "music/home", 0.1f);
    // The volume climbs by 0.1 a second. Ten seconds would give 1, so 0.63 is the ceiling of this
    // track.
    ExpectAfter(9, "music/home", 0.63f);

    MainController::worldScreen = WorldScreen::Defence;
    music->ChangeTrack(0, true);
    // The old track falls by 0.35 a second, from 0.63 to 0.28, and is silent after 1.8 seconds. At
    // 2.8 seconds the new track has had one second to rise, to 0.2. Five more seconds take it to
    // its own ceiling of 0.81.
    ExpectAfter(1, "music/home", 0.28f);
    ExpectAfter(1.8f, "music/wave1", 0.2f);
    ExpectAfter(5, "music/wave1", 0.81f);

    MainController::worldScreen = WorldScreen::Attack;
    music->ChangeTrack(MusicController::kInvasionTrack, true);
    ExpectAfter(10, "music/invasion", 0.495f);
}

TEST_F(Music, OnePlayerOutlivesTheScenes) {
    ExpectAfter(10, "music/home", 0.63f);
    music->ChangeTrack(MusicController::kMapTrack, true);
    Scenes::Load("MapScene");
    ExpectAfter(6, "music/map", 0.9f);
    EXPECT_EQ(Inject<MusicController>().Get(), music.Get());
    // The second scene runs the same builder, so a player that failed to give way would show up as
    // a second root.
    EXPECT_EQ(Object::Roots().size(), 1);
}

TEST_F(Music, TheSwitchActsAtOnce) {
    ExpectAfter(2, "music/home", 0.2f);
    PlayerPrefsController::isMusic = false;
    // A fade of 0.35 a second would lower the volume by only about 0.01 in this frame. Zero proves
    // a cut.
    Loop::Frame(0.03f);
    EXPECT_EQ(source->Volume(), 0);

    PlayerPrefsController::isMusic = true;
    music->SetStatus(true, false);
    // The earlier fade had only reached 0.2, so the full volume shows that this call skips the
    // fade. No frame runs in between.
    EXPECT_FLOAT_EQ(source->Volume(), 0.63f);
}

TEST(InterfaceSounds, EverySoundAndAmbienceFollowsTheSwitch) {
    const LogCapture log;
    Mixer& mixer = Audio::OpenOffline();
    const auto heard = [&] {
        std::vector<float> samples(Recording::kRate);
        mixer.Render(std::span(samples).first(Recording::kRate / 20));  // what was stopped fades out
        // Overwrites the samples of the short render before it, so the tail of a stopped sound is
        // not counted.
        mixer.Render(samples);
        return std::ranges::max(samples) > 0;
    };
    AddInterfaceSounds(Object::Create("controller"));
    SfxUIController& sounds = *Inject<SfxUIController>();

    for (const bool on : {false, true}) {
        PlayerPrefsController::isSfx = on;
        // WindowOpen has to stay the last enumerator, since a sound placed after it would not be
        // played here.
        for (int index = 0; index <= static_cast<int>(SfxUI::WindowOpen); ++index) {
            sounds.PlaySound(static_cast<SfxUI>(index));
            EXPECT_EQ(heard(), on) << index;
            sounds.StopSound();
            EXPECT_FALSE(heard());
        }
    }

    for (const Ambience ambience : {Ambience::Meadow, Ambience::Forest, Ambience::Coast, Ambience::Desert}) {
        Object& scenery = Object::Create("scenery");
        scenery.SetTag("ScenarioObject");
        AddAmbience(scenery, ambience);
        // The second true checks that an ambience comes back after it was silenced.
        for (const bool on : {true, false, true}) {
            PlayerPrefsController::isSfx = on;
            sounds.CheckScenarioSfx();
            EXPECT_EQ(heard(), on);
        }
        // Removed at once, so that this ambience cannot be heard while the next one is tested.
        DestroyNow(&scenery);
    }
    EXPECT_EQ(log.CountContaining("missing"), 0);
}

}  // namespace
}  // namespace vallum
