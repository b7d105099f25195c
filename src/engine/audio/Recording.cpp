/*
 * Maps a WAV file into memory, checks its header and points `samples_` straight into the mapping.
 * The samples therefore live only as long as `mapping_`, which copies of a recording share.
 */
#include "engine/audio/Recording.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string_view>

#include "engine/core/Error.h"

namespace vallum {
namespace {

// Exactly 44 bytes without padding. A file with further chunks before its samples fails the check
// for "data".
struct WavHeader {
    char riff[4];
    std::uint32_t riffBytes;
    char waveAndFormat[8];
    std::uint32_t formatBytes;
    std::uint16_t encoding, channels;
    std::uint32_t rate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
    char data[4];
    std::uint32_t dataBytes;
};

// The caller must first make sure that the file holds a header, or the unsigned subtraction would
// wrap. Four bytes of data are at least one frame, even in stereo.
bool IsPlayable(const WavHeader& header, std::size_t fileBytes) {
    return std::string_view(header.data, 4) == "data" && header.rate == Recording::kRate &&
           header.bitsPerSample == 16 && (header.channels == 1 || header.channels == 2) && header.dataBytes >= 4 &&
           header.dataBytes <= fileBytes - sizeof header;
}

}  // namespace

Recording::Recording(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw Error("cannot open {}", file.string());
    bytes_ = lseek(descriptor, 0, SEEK_END);
    void* address = mmap(nullptr, bytes_, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping outlives the descriptor.
    close(descriptor);
    if (address == MAP_FAILED) throw Error("cannot read {}", file.string());
    // Owned before the header is checked, so that the throw below unmaps it.
    mapping_ = {address, [bytes = bytes_](void* start) { munmap(start, bytes); }};

    const auto* header = static_cast<const WavHeader*>(address);
    if (bytes_ < sizeof *header || !IsPlayable(*header, bytes_)) {
        throw Error("{} is not a 16-bit WAV file at {} Hz", file.string(), kRate);
    }
    samples_ = reinterpret_cast<const std::int16_t*>(header + 1);
    stereo_ = header->channels == 2;
    frames_ = header->dataBytes / sizeof *samples_ / header->channels;
}

void Recording::ReadAhead() const {
    madvise(mapping_.get(), bytes_, MADV_WILLNEED);
}

}  // namespace vallum
