#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/storage/Prefs.h"
#include "engine/text/DateTime.h"

namespace vallum {

/// A value that lives in the key-value store alone: `playerWave()` reads its key, `playerWave = 3` and
/// `playerWave += 1` write it. Nothing is flushed. `T` is int, float, bool, std::string or DateTime; a missing text is
/// empty, and a missing or unreadable date is the largest.
template <class T>
class Stored {
    using Fallback = std::conditional_t<std::is_arithmetic_v<T>, T, int>;

public:
    constexpr explicit Stored(const char* key, Fallback fallback = {}) : key_(key), fallback_(fallback) {}
    Stored(const Stored&) = delete;

    const char* Key() const { return key_; }
    bool Exists() const { return Prefs::HasKey(key_); }
    void Delete() const { Prefs::DeleteKey(key_); }

    T operator()() const {
        if constexpr (std::is_same_v<T, bool>) return Prefs::GetBool(key_, fallback_);
        if constexpr (std::is_same_v<T, int>) return Prefs::GetInt(key_, fallback_);
        if constexpr (std::is_same_v<T, float>) return Prefs::GetFloat(key_, fallback_);
        if constexpr (std::is_same_v<T, std::string>) return Prefs::GetString(key_);
        if constexpr (std::is_same_v<T, DateTime>) {
            return DateTime::FromBinaryText(Prefs::GetString(key_)).value_or(DateTime::Max());
        }
    }

    void operator=(const T& value) const {
        if constexpr (std::is_same_v<T, DateTime>) {
            Prefs::SetString(key_, value.ToBinaryText());
        } else if constexpr (std::is_same_v<T, bool>) {
            Prefs::SetBool(key_, value);
        } else {
            Prefs::Set(key_, value);
        }
    }

    /// An int stops at the ends of its range.
    void operator+=(T amount) const {
        if constexpr (std::is_same_v<T, int>) {
            *this = SaturatingAdd((*this)(), amount);
        } else {
            *this = (*this)() + amount;
        }
    }
    void operator-=(T amount) const { *this += -amount; }

private:
    const char* key_;
    Fallback fallback_;
};

}  // namespace vallum
