#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace vallum {

/// The samples of one sound file as the build writes them: 16-bit WAV at `kRate`, mono or stereo.
/// The file is mapped, not read, so opening a long track costs neither time nor heap.
class Recording {
public:
    static constexpr int kRate = 32000;

    /// Throws when the file cannot be read or has another format.
    explicit Recording(const std::filesystem::path& file);

    int Frames() const { return frames_; }
    float Seconds() const { return static_cast<float>(frames_) / kRate; }
    /// In [-1, 1). Side 0 is the left, 1 the right.
    float Sample(int frame, int side) const { return samples_[stereo_ ? 2 * frame + side : frame] / 32768.0f; }

    /// Asks the system to fetch the file in the background.
    void ReadAhead() const;

private:
    std::shared_ptr<void> mapping_;
    std::size_t bytes_ = 0;
    const std::int16_t* samples_ = nullptr;
    int frames_ = 0;
    bool stereo_ = false;
};

}  // namespace vallum
