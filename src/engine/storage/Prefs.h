#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vallum {

/// The persistent key-value store. Reads and writes happen in memory; `Flush` makes them durable, all or none.
/// Until `Open` is called there is no file behind it. A value read as another type than it has gives the default.
namespace Prefs {

using Value = std::variant<int, float, std::string>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// A boolean is the int 1 or 0; any other int reads as false.
bool GetBool(std::string_view key, bool fallback = false);
std::optional<Value> Get(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);
void Set(std::string_view key, Value value);

bool HasKey(std::string_view key);
/// Every key, sorted.
std::vector<std::string> Keys();
void DeleteKey(std::string_view key);
void DeleteAll();

/// A failure is logged and leaves the file whole; the next flush tries again.
bool Flush();

/// While one of these lives, flushes are put off, so that all that is written meanwhile reaches the disk together.
struct FlushHold {
    FlushHold();
    FlushHold(const FlushHold&) = delete;
    ~FlushHold();
};

/// Replaces what is in memory with `progress.db` of the folder, creating both if need be, and keeps other games out.
/// Throws when the folder cannot be written or is in use.
void Open(const std::filesystem::path& folder);
/// Flushes, lets go of the folder and empties the memory.
void Close();

/// What `Open` did about a damaged file.
struct Recovery {
    std::filesystem::path damagedFile;  ///< where it was set aside
    bool restoredFromCopy = false;      ///< the copy from the last good start took its place
};
const std::optional<Recovery>& RecoveryNotice();

}  // namespace Prefs
}  // namespace vallum
