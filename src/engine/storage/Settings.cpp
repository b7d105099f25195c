/*
 * Merges two JSON objects into one tree in memory and answers lookups by walking it along a dotted
 * path. `Load` lays the data folder's file over the asset, and the first access triggers it
 * through `All`. The typed getters share `Typed`, which turns a missing or mistyped value into the
 * fallback. The setters change only the tree, so the next `Load` discards what they set.
 */
#include "engine/storage/Settings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/DataFiles.h"
#include "engine/text/Strings.h"

namespace vallum::Settings {
namespace {

using nlohmann::json;

constexpr const char* kFile = "settings.json";

std::optional<json> settings;
// Paths already warned about, so that a setting read over and over is logged once. `Load` leaves
// it as it is.
std::set<std::string, std::less<>> reportedAsMistyped;

void LayOver(const std::string& text, const std::filesystem::path& file) {
    try {
        const json changes = json::parse(text);
        // A merge patch joins objects key by key, replaces arrays whole, and removes a key whose
        // new value is null.
        if (changes.is_object()) return settings->merge_patch(changes);
        Log::Error("{} is damaged, so the defaults are used: it must hold one JSON object", file.string());
    } catch (const json::exception& error) {
        // The library starts its messages with an identifier in brackets; only the text after it
        // is logged.
        const std::string_view message = error.what();
        Log::Error("{} is damaged, so the defaults are used: {}", file.string(),
                   message.substr(message.find("] ") + 2));
    }
}

json& All() {
    if (!settings) Load();
    return *settings;
}

const json* Typed(std::string_view path, bool (json::*hasType)() const noexcept) {
    const json& value = Get(path);
    if ((value.*hasType)()) return &value;
    // Null means missing here, so it gives the fallback without a warning.
    if (!value.is_null() && reportedAsMistyped.emplace(path).second) {
        Log::Warning("The setting \"{}\" has the wrong type; its default is used", path);
    }
    return nullptr;
}

}  // namespace

void Load() {
    // Must come first, since `LayOver` merges into the tree that exists.
    settings = json::object();
    LayOver(Application::ReadAsset(kFile), Application::AssetFolder() / kFile);
    if (const auto own = DataFiles::Read(kFile)) LayOver(*own, DataFiles::PathOf(kFile));
}

const json& Get(std::string_view path) {
    static const json missing;
    const json* node = &All();
    for (const std::string& name : Split(path, '.')) {
        // On anything but an object `find` gives `end()`, so a path that leads through a number or
        // a list counts as missing.
        const auto found = node->find(name);
        if (found == node->end()) return missing;
        node = &*found;
    }
    return *node;
}

bool GetBool(std::string_view path, bool fallback) {
    const json* value = Typed(path, &json::is_boolean);
    return value ? value->get<bool>() : fallback;
}

int GetInt(std::string_view path, int fallback) {
    const json* value = Typed(path, &json::is_number);
    return value ? ToInt(value->get<double>()) : fallback;
}

float GetFloat(std::string_view path, float fallback) {
    const json* value = Typed(path, &json::is_number);
    return value ? value->get<float>() : fallback;
}

std::string GetString(std::string_view path, std::string_view fallback) {
    const json* value = Typed(path, &json::is_string);
    return value ? value->get<std::string>() : std::string(fallback);
}

void Set(std::string_view path, const json& value) {
    json* node = &All();
    // Missing groups are created on the way. A step through a value that is neither null nor an
    // object throws.
    for (const std::string& name : Split(path, '.')) node = &(*node)[name];
    *node = value;
}

void SetBool(std::string_view path, bool value) {
    Set(path, value);
}

void SetNumber(std::string_view path, double value) {
    Set(path, value);
}

void SetString(std::string_view path, std::string_view value) {
    Set(path, value);
}

}  // namespace vallum::Settings
