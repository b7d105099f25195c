/*
 * Turns keys into texts through a table that is built at the first lookup and dropped when the
 * language changes. The build reads the English files first and lays those of the current language
 * over them, so a key that the language lacks keeps its English text.
 */
#include "engine/text/Translation.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/StringMap.h"

namespace vallum {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEnglish = "en";

std::string language = kEnglish;
std::optional<StringMap<std::string>> table;
std::set<std::string, std::less<>> reportedAsMissing;

/// The code comes from the save, so it is only compared with the folders' names and never becomes part of a path.
std::set<fs::path> FilesOf(std::string_view code) {
    // Sorted by path, so of two files with the same key the later path wins, whatever order the
    // folder is listed in.
    std::set<fs::path> files;
    for (const fs::path& path : fs::recursive_directory_iterator(Application::AssetFolder() / "text")) {
        if (path.extension() == ".json" && path.parent_path().filename() == code) files.insert(path);
    }
    return files;
}

void AddLanguage(std::string_view code) {
    for (const fs::path& file : FilesOf(code)) {
        // A file that does not parse adds nothing. One with a value that is not a text keeps the
        // entries before it and loses the rest. The other files are still read.
        try {
            const auto texts = nlohmann::json::parse(Application::ReadAsset(file));
            for (const auto& entry : texts.items()) (*table)[entry.key()] = entry.value().get<std::string>();
        } catch (const nlohmann::json::exception& error) {
            Log::Error("{} is damaged: {}", file.string(), error.what());
        }
    }
}

const StringMap<std::string>& Table() {
    if (!table) {
        table.emplace();
        AddLanguage(kEnglish);
        if (language != kEnglish) AddLanguage(language);
    }
    return *table;
}

}  // namespace

const std::string& Translation::Language() {
    return language;
}

void Translation::SetLanguage(std::string_view code) {
    if (code == language) return;
    language = code;
    table.reset();
}

std::string Translate(std::string_view key) {
    // Table() has to run first, since it fills the `table` whose end is compared here.
    if (const auto found = Table().find(key); found != table->end()) return found->second;
    if (reportedAsMissing.emplace(key).second) Log::Error("There is no text for \"{}\"", key);
    return std::string(key);
}

}  // namespace vallum
