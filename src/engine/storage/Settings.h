#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vallum {

/// `assets/settings.json` with the data folder's `settings.json` laid over it. A setting is named by its dotted path,
/// "faults.offline". One that is missing or has the wrong type gives the default.
namespace Settings {

/// Reads both files anew; the first read of a setting does it otherwise. A damaged file is reported, and what it would
/// set keeps its default.
void Load();

bool GetBool(std::string_view path, bool fallback = false);
int GetInt(std::string_view path, int fallback = 0);
float GetFloat(std::string_view path, float fallback = 0);
std::string GetString(std::string_view path, std::string_view fallback = "");
/// For lists and whole groups; null when missing.
const nlohmann::json& Get(std::string_view path);

/// Changes a setting for this run only.
void Set(std::string_view path, const nlohmann::json& value);
void SetBool(std::string_view path, bool value);
void SetNumber(std::string_view path, double value);
void SetString(std::string_view path, std::string_view value);

}  // namespace Settings
}  // namespace vallum
