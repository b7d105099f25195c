/*
 * Holds the saved values in memory and remembers which keys have changed since the last flush.
 * Setters and deletions note the key in unflushed; Flush looks each one up again and hands the
 * file one batch of rows, where a missing value stands for a deletion. Open fills the memory from
 * the file, and Close flushes before emptying it. Nothing here takes a mutex, so calls must not
 * overlap between threads.
 */
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsFile.h"
#include "engine/text/StringMap.h"

namespace vallum::Prefs {
namespace {

// A count, so that holds can nest; Flush writes only once the last one is gone.
int flushHolds = 0;
StringMap<Value> values;
std::set<std::string> unflushed;
std::set<std::string, std::less<>> reportedAsMistyped;
std::unique_ptr<PrefsFile> file;
std::optional<Recovery> recovery;

// The type must match exactly: an int read with GetFloat is not converted. The warning comes once
// per key.
template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value && reportedAsMistyped.emplace(key).second) {
        Log::Warning("The saved value \"{}\" has the wrong type; its default is used", key);
    }
    return value;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    // Works for the fallback too, since true becomes 1.
    return GetInt(key, fallback) == 1;
}

std::optional<Value> Get(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SetBool(std::string_view key, bool value) {
    Set(key, value ? 1 : 0);
}

void Set(std::string_view key, Value value) {
    // SQLite would store a NaN as a null, which loads as an empty string.
    if (const float* number = std::get_if<float>(&value); number && std::isnan(*number)) {
        return Log::Error("\"{}\" keeps its value, since the new one is not a number", key);
    }
    auto found = values.find(key);
    if (found == values.end()) {
        found = values.emplace(key, std::move(value)).first;
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    // Reached only when something changed; the same number as another type counts as a change.
    unflushed.insert(found->first);
}

bool HasKey(std::string_view key) {
    return values.contains(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void DeleteKey(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) {
        // Noted before the erase, which destroys the key that found refers to.
        unflushed.insert(found->first);
        values.erase(found);
    }
}

void DeleteAll() {
    for (const auto& [key, value] : values) unflushed.insert(key);
    values.clear();
}

FlushHold::FlushHold() {
    ++flushHolds;
}

FlushHold::~FlushHold() {
    --flushHolds;
}

bool Flush() {
    // While held or without a file this reports success, and the keys stay noted for a later
    // flush.
    if (!file || flushHolds > 0 || unflushed.empty()) return true;
    std::vector<PrefsFile::Row> rows;
    for (const std::string& key : unflushed) rows.emplace_back(key, Get(key));
    try {
        file->Write(rows);
    } catch (const Error& error) {
        Log::Error(error.what());
        return false;
    }
    unflushed.clear();
    return true;
}

void Open(const std::filesystem::path& folder) {
    // Closing first lets go of the old folder's lock, so that the same folder can be opened again.
    Close();
    auto opened = std::make_unique<PrefsFile>(folder);
    for (auto& [key, value] : opened->Load(recovery)) {
        if (value) values.emplace(std::move(key), std::move(*value));
    }
    file = std::move(opened);
}

void Close() {
    Flush();
    file.reset();
    recovery.reset();
    values.clear();
    unflushed.clear();
}

const std::optional<Recovery>& RecoveryNotice() {
    return recovery;
}

}  // namespace vallum::Prefs
