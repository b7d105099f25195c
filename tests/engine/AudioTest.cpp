/*
 * Checks the built sound files by decoding them, and playback by rendering the mixer in memory or
 * by running the loop with no device. SamplesOf gives a sound and Listen gives the mixer's output
 * in the same layout, with the two channels interleaved, so the two can be compared sample by
 * sample. Listen moves playback on, so the order of its calls matters, and it needs an output that
 * Audio::OpenOffline has opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>

#include "engine/Loop.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Recording.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "support/LogCapture.h"

namespace vallum {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;

constexpr int kSamplesPerSecond = 2 * Recording::kRate;

List<Sound> BuiltSounds(const std::string& group) {
    List<Sound> sounds;
    for (const auto& file : fs::directory_iterator(Application::BuildFolder() / "sounds" / group)) {
        // A sound goes by its group and file name without the extension, as in "ui/click". The
        // folder is read in no fixed order, so the tests must not rely on one.
        sounds.push_back(Sound(group + "/" + file.path().stem().string()));
    }
    return sounds;
}

Samples SamplesOf(Sound sound) {
    const auto recording = sound.Load();
    Samples samples(2 * recording->Frames());
    // Even places hold channel 0 and odd ones channel 1: sample 5 is frame 2 of channel 1.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = recording->Sample(i / 2, i % 2);
    return samples;
}

Samples Listen(float seconds) {
    // Frames are rounded before they are doubled, so the buffer always holds whole frames.
    Samples samples(2 * ToInt(seconds * Recording::kRate));
    Audio::Output()->Render(samples);
    return samples;
}

float Peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // The loudest sample may be a negative one: a range from -0.7 to 0.4 peaks at 0.7. The samples
    // must not be empty.
    return std::max(-low, high);
}

// Mean power against full scale: samples of a constant 0.1 give -20. Complete silence gives minus
// infinity, which fails the lower bounds below.
double Decibels(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / samples.size());
}

AudioSource& NewSource() {
    return Object::Create("source").Add<AudioSource>();
}

TEST(Audio, NoEffectIsSilentOrClipsOrEndsInAClick) {
    for (const char* group : {"ui", "battle"}) {
        for (const Sound sound : BuiltSounds(group)) {
            SCOPED_TRACE(sound.Name());
            const Samples samples = SamplesOf(sound);
            EXPECT_GT(Decibels(samples), -35);
            EXPECT_LT(Peak(samples), 0.9f);
            // The last 16 samples are 8 frames. A sound cut off while still loud would be heard as
            // a click.
            EXPECT_LT(Peak(std::span(samples).last(16)), 0.002f);
        }
    }
}

TEST(Audio, TracksAreLongAlikeInLoudnessAndWithoutGaps) {
    const List<Sound> tracks = BuiltSounds("music");
    ASSERT_EQ(tracks.size(), 5);
    for (const Sound track : tracks) {
        SCOPED_TRACE(track.Name());
        const Samples samples = SamplesOf(track);
        const std::span all(samples);
        EXPECT_GE(track.Length(), 60);
        EXPECT_NEAR(Decibels(all), -23.5, 1.5);
        EXPECT_LT(Peak(all), 0.9f);

        const std::size_t moment = kSamplesPerSecond / 20;
        // The loop steps by a twentieth of a second and stops short of the end, so the last
        // stretch is measured first.
        double quietest = Decibels(all.last(moment));
        for (std::size_t i = 0; i + moment < all.size(); i += moment) {
            quietest = std::min(quietest, Decibels(all.subspan(i, moment)));
        }
        EXPECT_GT(quietest, -50);
    }
}

TEST(Audio, LoopsStartOverWithoutAJump) {
    for (const char* group : {"music", "ambience"}) {
        for (const Sound sound : BuiltSounds(group)) {
            SCOPED_TRACE(sound.Name());
            const Samples samples = SamplesOf(sound);
            // The floor keeps a loop that ends in near silence from being held to a step of zero.
            float largestStep = 0.001f;
            for (std::size_t i = samples.size() - 1000; i < samples.size(); ++i) {
                // Neighbours in one channel lie two places apart. The sound must have at least 501
                // frames for this to stay in range.
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 2]));
            }
            // Both samples belong to channel 1, so this is the step heard when the end meets the
            // start.
            EXPECT_LE(std::abs(samples[1] - samples.back()), largestStep);
            EXPECT_GT(Decibels(samples), -45);
        }
    }
}

TEST(Audio, ALoopRepeatsExactlyAndEndsWithItsSource) {
    Audio::OpenOffline();
    AudioSource& source = NewSource();
    source.clip = Sound("ui/click");
    source.loop = true;
    source.Play();

    const Samples once = SamplesOf(source.clip);
    const Samples heard = Listen(3 * source.clip.Length());
    // Compares the second pass. A single frame lost or added at the seam would shift it and fail.
    EXPECT_TRUE(std::equal(once.begin(), once.end(), heard.begin() + once.size()));

    DestroyNow(&source.Owner());
    // What sounds in the first moment after the source is gone is thrown away; from then on the
    // output must be exactly zero.
    Listen(0.05f);
    EXPECT_EQ(Peak(Listen(1)), 0);
}

TEST(Audio, ACrowdIsThinnedAndABigFightDoesNotClip) {
    Audio::OpenOffline();
    AudioSource& source = NewSource();
    const Sound blow("battle/sword1");
    for (int soldier = 0; soldier < 144; ++soldier) source.PlayOneShot(blow, 0.5f);
    // The 144 blows start together, yet they may sound no louder than one of them.
    EXPECT_FLOAT_EQ(Peak(Listen(1)), Peak(SamplesOf(blow)) * 0.5f);

    source.clip = Sound("music/wave1");
    source.Play();
    const List<Sound> din = BuiltSounds("battle");
    float peak = 0;
    for (int frame = 0; frame < 90; ++frame) {
        for (const Sound sound : din) source.PlayOneShot(sound);
        peak = std::max(peak, Peak(Listen(1 / 30.0f)));
    }
    // The peak must come up to the ceiling as well as stay under it, or the din would not have put
    // the limit to the test.
    EXPECT_NEAR(peak, Mixer::kCeiling, 1e-4);
}

TEST(Audio, WithoutADeviceAClipPlaysForItsLengthOfUnscaledTime) {
    // SDL reads its driver from this variable, so it must be set before Audio::Open for the
    // opening to fail.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio::Open();
    EXPECT_EQ(Audio::Output(), nullptr);

    // With scaled time at a standstill, the clip can run out only by unscaled time.
    Time::SetScale(0);
    AudioSource& source = NewSource();
    source.clip = Sound("ui/win_wave");
    source.Play();
    Loop::RunFor(source.clip.Length() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Loop::RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, EverySoundThatTheCodeNamesIsBuilt) {
    // Each call is paired with what completes its name: variants are numbered, so "battle/sword"
    // is looked up as "battle/sword1".
    const std::pair<std::string, std::string> calls[] = {{"Sound(\"", ""}, {"Sound::Variants(\"", "1"}};
    for (const auto& file : fs::recursive_directory_iterator(Application::AssetFolder() / "../src")) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            for (const auto& [call, firstTake] : calls) {
                for (auto at = line.find(call); at != line.npos; at = line.find(call, at)) {
                    // Moves past the match, without which the next search would find the same call
                    // for ever.
                    at += call.size();
                    const std::string name = line.substr(at, line.find('"', at) - at) + firstTake;
                    EXPECT_GT(Sound(name).Length(), 0) << name << " in " << file.path();
                }
            }
        }
    }
}

TEST(Audio, AMissingSoundIsReportedOnceAndIsSilent) {
    const LogCapture log;
    Audio::OpenOffline();
    for (int i = 0; i < 2; ++i) NewSource().PlayOneShot(Sound("no/such"));
    EXPECT_EQ(Peak(Listen(0.1f)), 0);
    EXPECT_EQ(log.CountContaining("no/such"), 1);
}

}  // namespace
}  // namespace vallum
