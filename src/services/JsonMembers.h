#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// The members of a JSON object by their position in its text.

namespace vallum {

/// Empty when there is no such member.
std::string GetKeyFromJson(const nlohmann::ordered_json& object, int index);
/// None when there is no such member.
const nlohmann::ordered_json* GetObjectFromJson(const nlohmann::ordered_json& object, int index);

}  // namespace vallum
