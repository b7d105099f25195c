/*
 * Keeps the folders and settings of the process in globals, without locking. `AssetFolder` is
 * searched for upwards from `BuildFolder`, and both are worked out once, at first use. `Quit` ends
 * nothing itself: it records a code for `QuitRequested` and `ExitCode` to report.
 */
#include "engine/core/Application.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Error.h"

namespace vallum::Application {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;
std::optional<int> exitCode;
int targetFrameRate = 30;
bool keepScreenAwake = false;

fs::path FindAssets() {
    // The nearest folder wins. The loop ends at the root, which is not tried itself.
    for (fs::path folder = BuildFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "assets/settings.json")) return folder / "assets";
    }
    throw Error("There is no assets folder beside or above {}", BuildFolder().string());
}

}  // namespace

std::string Version() {
    return VALLUM_VERSION;
}

std::string Identifier() {
    return "org.vallum.game";
}

const fs::path& AssetFolder() {
    // If the search throws, nothing is stored and the next call searches again.
    static const fs::path folder = FindAssets();
    return folder;
}

const fs::path& BuildFolder() {
    // Follows the link to the executable, so the working directory does not matter.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const fs::path& DataFolder() {
    return dataFolder;
}

void SetDataFolder(fs::path folder) {
    dataFolder = std::move(folder);
}

std::string ReadAsset(const fs::path& path) {
    std::ifstream file(AssetFolder() / path, std::ios::binary);
    if (!file) throw Error("Cannot read the asset {}", path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void Quit(int code) {
    // The first code stands: after `Quit(3)`, `Quit(0)` changes nothing.
    if (!exitCode) exitCode = code;
}

bool QuitRequested() {
    return exitCode.has_value();
}

int ExitCode() {
    return exitCode.value_or(0);
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetKeepScreenAwake(bool awake) {
    keepScreenAwake = awake;
}

bool KeepScreenAwake() {
    return keepScreenAwake;
}

}  // namespace vallum::Application
