#pragma once

#include <filesystem>
#include <string>

namespace vallum {

/// The running program: its name, its folders and its wishes towards the loop.
namespace Application {

std::string Version();
std::string Identifier();

/// `assets/` of the source tree, found from the program's own place.
const std::filesystem::path& AssetFolder();
/// The folder of the program, where the build also leaves what it generates.
const std::filesystem::path& BuildFolder();
/// Where progress, settings and the local services live.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

/// The whole of a file under `assets/`. Throws when it cannot be read.
std::string ReadAsset(const std::filesystem::path& path);

/// Ends the program after this frame.
void Quit(int exitCode = 0);
bool QuitRequested();
int ExitCode();

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
void SetKeepScreenAwake(bool awake);
bool KeepScreenAwake();

}  // namespace Application
}  // namespace vallum
