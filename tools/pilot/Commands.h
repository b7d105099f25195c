#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vallum {

/// Carries out one line of the pilot's input and returns the answer. Positions in commands and answers are pixels from
/// the top left, as in a screenshot.
nlohmann::json RunCommand(const std::string& line);

}  // namespace vallum
