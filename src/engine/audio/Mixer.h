#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace vallum {

class Recording;

/// Adds up what is playing into one stereo stream. A crowd of one sound is thinned out and a limiter holds the sum
/// below full scale, so a big fight grows denser and not louder. The game and the device may call from two threads.
class Mixer {
public:
    /// Marks voices that are stopped or faded together.
    using Group = std::uint64_t;

    static constexpr float kCeiling = 0.95f;

    /// Starts a voice that is never dropped, such as music.
    void Play(std::shared_ptr<const Recording> recording, Group group, float volume, bool loop);
    /// Starts a voice unless that sound has only just been started or the mix is full.
    void PlayOneShot(std::shared_ptr<const Recording> recording, Group group, float volume);
    void SetVolume(Group group, float volume);
    void Stop(Group group);

    /// Fills `out` with the next frames, left and right in turn.
    void Render(std::span<float> out);

private:
    struct Voice {
        std::shared_ptr<const Recording> recording;
        Group group;
        float volume;
        bool loop;
        /// Glides towards `volume`, since a jump would click.
        float gain = volume;
        int frame = 0;
        bool stopping = false;

        bool Finished() const;
        void AddTo(std::span<float> out);
    };

    void Limit(std::span<float> out);

    std::mutex mutex_;
    std::vector<Voice> voices_;
    float limiterGain_ = 1;
};

}  // namespace vallum
