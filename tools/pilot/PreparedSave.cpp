/*
 * Writes the members of a JSON file into Prefs, going down into lists and into the file it
 * extends.
 */
#include "pilot/PreparedSave.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/storage/Prefs.h"

namespace vallum {
namespace {

void Store(const std::string& key, const nlohmann::json& value) {
    if (value.is_array()) {
        // Nested lists append both indices: "a": [[7, 8]] sets a00 and a01. An empty list touches
        // no key.
        for (std::size_t i = 0; i < value.size(); ++i) Store(key + std::to_string(i), value[i]);
    } else if (value.is_null()) {
        Prefs::DeleteKey(key);
    } else if (value.is_string()) {
        Prefs::SetString(key, value.get<std::string>());
    } else if (value.is_number_float()) {
        Prefs::SetFloat(key, value.get<float>());
    } else {
        Prefs::SetInt(key, value.get<int>());
    }
}

}  // namespace

void ApplyPreparedSave(const std::filesystem::path& file) {
    std::ifstream stream(file);
    auto save = nlohmann::json::parse(stream, nullptr, false);
    // A file that cannot be read or parsed ends here too, as the parser then returns a discarded
    // value instead of throwing.
    if (!save.is_object()) throw Error("{} is not a JSON object", file.string());

    // The base goes first so that this file's values overwrite it.
    if (save.contains("extends")) ApplyPreparedSave(file.parent_path() / save["extends"].get<std::string>());
    save.erase("extends");
    for (const auto& [key, value] : save.items()) Store(key, value);
    Prefs::Flush();
}

}  // namespace vallum
