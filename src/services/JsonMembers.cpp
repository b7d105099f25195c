/*
 * Looks up members by index, relying on ordered_json keeping them in insertion order.
 */
#include "services/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace vallum {

std::string GetKeyFromJson(const nlohmann::ordered_json& object, int index) {
    // Arrays are refused first, since their iterators have no key, although GetObjectFromJson
    // accepts them.
    return object.is_object() && GetObjectFromJson(object, index) ? std::next(object.begin(), index).key() : "";
}

const nlohmann::ordered_json* GetObjectFromJson(const nlohmann::ordered_json& object, int index) {
    if (!object.is_structured() || index < 0 || index >= std::ssize(object)) return nullptr;
    return &*std::next(object.begin(), index);
}

}  // namespace vallum
