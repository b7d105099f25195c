/*
 * Reads and writes text files under the data folder; Write goes through a draft and a rename, so
 * that a reader finds either the old text or the new.
 */
#include "engine/storage/DataFiles.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace vallum::DataFiles {
namespace {

namespace fs = std::filesystem;

enum class Mode { Durable, Append };

// fwrite returns 0 for an empty text, so that case is passed over. fflush must come before fsync,
// which knows nothing of the stdio buffer; appended text is not synced.
bool Put(const fs::path& path, std::string_view text, Mode mode) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::FILE* file = std::fopen(path.c_str(), mode == Mode::Append ? "abe" : "wbe");
    if (!file) return false;
    const bool written = (text.empty() || std::fwrite(text.data(), text.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && (mode == Mode::Append || fsync(fileno(file)) == 0);
    // Closes first, so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

bool Failed(const fs::path& path) {
    Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
}

}  // namespace

fs::path PathOf(const fs::path& name) {
    return Application::DataFolder().empty() ? fs::path() : Application::DataFolder() / name;
}

bool Exists(const fs::path& name) {
    std::error_code error;
    return fs::is_regular_file(PathOf(name), error);
}

std::optional<std::string> Read(const fs::path& name) {
    std::ifstream file(PathOf(name), std::ios::binary);
    // An ifstream may open a folder too, hence the second test. An empty file gives an empty text,
    // not none.
    if (!file || !Exists(name)) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

bool Write(const fs::path& name, std::string_view text) {
    const fs::path path = PathOf(name);
    if (path.empty()) return false;
    const std::string draft = path.string() + ".new";
    if (Put(draft, text, Mode::Durable) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    // Logged before the unlink, which could change errno.
    Failed(path);
    unlink(draft.c_str());
    return false;
}

bool Append(const fs::path& name, std::string_view text) {
    const fs::path path = PathOf(name);
    return !path.empty() && (Put(path, text, Mode::Append) || Failed(path));
}

bool Delete(const fs::path& name) {
    std::error_code error;
    return fs::remove(PathOf(name), error);
}

}  // namespace vallum::DataFiles
