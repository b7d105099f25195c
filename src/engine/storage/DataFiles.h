#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vallum {

/// Text files in the data folder, named by their path inside it: "services/notifications.json".
/// While there is no data folder no file exists and none can be written.
namespace DataFiles {

std::filesystem::path PathOf(const std::filesystem::path& name);
bool Exists(const std::filesystem::path& name);
/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& name);
/// Replaces the file in one step, creating its folders. A failure is logged and leaves the old file whole.
bool Write(const std::filesystem::path& name, std::string_view text);
bool Append(const std::filesystem::path& name, std::string_view text);
/// Whether there was such a file.
bool Delete(const std::filesystem::path& name);

}  // namespace DataFiles
}  // namespace vallum
