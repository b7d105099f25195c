#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace vallum {

class Recording;

/// A sound or a piece of music by name: `Sound("ui/click")`. A cheap value; the default is none and plays nothing.
/// A name without a file is reported in the log, once, and is silent.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::string_view name);
    /// The takes of a sound that is picked at random: "battle/die" gives "battle/die1", "battle/die2" and so on.
    static List<Sound> Variants(std::string_view name);

    explicit operator bool() const { return entry_ != nullptr; }
    bool operator==(const Sound&) const = default;

    std::string_view Name() const;
    /// In seconds; 0 for none and for a missing one.
    float Length() const;
    /// What the mixer plays, or none.
    std::shared_ptr<const Recording> Load() const;

private:
    struct Entry;
    Entry* entry_ = nullptr;
};

}  // namespace vallum
