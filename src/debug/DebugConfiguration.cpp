/*
 * Reads and writes the console's two JSON files; both loads share `Load`, which passes the parsed
 * object to a callback.
 */
#include "debug/DebugConfiguration.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"

namespace vallum {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto kDebugFile = "DebugConfiguration.json";
constexpr auto kCommanderFile = "CommanderConfiguration.json";

/// Lets `read` take the file's object, if there is a file. Returns whether there is.
bool Load(const char* file, const std::function<void(const Json&)>& read) {
    const std::optional<std::string> text = DataFiles::Read(file);
    // The callback runs inside the `try` as well, because `value` throws on an entry of the wrong
    // type.
    try {
        if (text) read(Json::parse(*text));
    } catch (const Json::exception& error) {
        Log::Warning("{} is damaged, so the defaults are used: {}", file, error.what());
    }
    // A damaged file still counts as present, so `loaded` becomes true for it too.
    return text.has_value();
}

}  // namespace

void DebugConfiguration::LoadDebugConfiguration() {
    switches.fill(false);
    Load(kDebugFile, [this](const Json& file) {
        // Filled as a copy: if an entry throws halfway, all switches stay off instead of being
        // half read.
        auto stored = switches;
        for (int i = 0; i < kNames.Count(); ++i) stored[i] = file.value(kNames[i], false);
        switches = stored;
    });
}

void DebugConfiguration::SaveDebugConfiguration() const {
    Json file;
    for (int i = 0; i < kNames.Count(); ++i) file[kNames[i]] = switches[i];
    DataFiles::Write(kDebugFile, file.dump());
}

void CommanderConfiguration::LoadCommanderConfiguration() {
    loaded = Load(kCommanderFile, [this](const Json& file) {
        enabledDebugCommands = file.value("enabledDebugCommands", std::vector<std::string>());
    });
}

void CommanderConfiguration::SaveCommanderConfiguration() const {
    const std::vector<std::string>& names = enabledDebugCommands;
    // `loaded` is written as it stands, but loading sets it from the file's presence.
    DataFiles::Write(kCommanderFile, Json{{"loaded", loaded}, {"enabledDebugCommands", names}}.dump());
}

}  // namespace vallum
