/*
 * Keeps one entry for each sound name, and hands out recordings from it. A `Sound` is a pointer to
 * its entry, so equal names compare equal. Entries are never erased and a map does not move them,
 * which keeps those pointers valid.
 */
#include "engine/audio/Sound.h"

#include <map>

#include "engine/audio/Recording.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace vallum {
namespace {

/// Shorter sounds stay open. Longer ones, the music, are open only while they play.
constexpr float kKeptSeconds = 10;

std::filesystem::path FileOf(std::string_view name) {
    return Application::BuildFolder() / "sounds" / fmt::format("{}.wav", name);
}

std::shared_ptr<const Recording> Open(std::string_view name) {
    try {
        return std::make_shared<const Recording>(FileOf(name));
    } catch (const std::exception& error) {
        Log::Error("The sound \"{}\" is missing: {}", name, error.what());
        return nullptr;
    }
}

}  // namespace

struct Sound::Entry {
    std::string_view name;
    float length = 0;
    std::shared_ptr<const Recording> kept;
};

Sound::Sound(std::string_view name) {
    static std::map<std::string, Entry, std::less<>> entries;
    const auto [place, isNew] = entries.try_emplace(std::string(name));
    entry_ = &place->second;
    // A failed name keeps its entry with length 0, so making the sound again does not open the
    // file again.
    if (!isNew) return;

    // Views the key in the map, since the caller's text may not last.
    entry_->name = place->first;
    if (auto recording = Open(name)) {
        entry_->length = recording->Seconds();
        if (entry_->length < kKeptSeconds) entry_->kept = std::move(recording);
    }
}

List<Sound> Sound::Variants(std::string_view name) {
    static std::map<std::string, List<Sound>, std::less<>> known;
    List<Sound>& takes = known[std::string(name)];
    if (takes.empty()) {
        const auto next = [&] { return fmt::format("{}{}", name, takes.size() + 1); };
        do {
            // The first take is added unchecked, so a missing one is logged and the list is never
            // empty. The search ends at the first gap: with 1, 2 and 4 on disk it finds two.
            takes.push_back(Sound(next()));
        } while (std::filesystem::exists(FileOf(next())));
    }
    return takes;
}

std::string_view Sound::Name() const {
    return entry_ ? entry_->name : std::string_view();
}

float Sound::Length() const {
    return entry_ ? entry_->length : 0;
}

std::shared_ptr<const Recording> Sound::Load() const {
    if (Length() == 0) return nullptr;
    // A long sound is opened anew for each call, and unmapped when its last holder lets go.
    auto recording = entry_->kept ? entry_->kept : Open(entry_->name);
    if (recording && !entry_->kept) recording->ReadAhead();
    return recording;
}

}  // namespace vallum
