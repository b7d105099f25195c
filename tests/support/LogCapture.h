#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace vallum {

/// Parts of the lines that the game logs when it asks for a text, a picture or a sound that it does not have.
inline const std::vector<std::string> kMissingAssetLines{"There is no text for",
                                                         "Missing picture: ", "\" is missing: "};

/// Collects the lines that are logged while it lives.
class LogCapture {
public:
    LogCapture() = default;
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { Log::RemoveListener(listener_); }

    int CountContaining(const std::string& part) const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.find(part) != line.npos; }));
    }

    std::vector<std::string> lines;

private:
    int listener_ =
        Log::AddListener([this](const std::string& line, const std::string&, LogType) { lines.push_back(line); });
};

}  // namespace vallum
