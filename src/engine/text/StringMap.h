#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vallum {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash table by text that can be searched with a `string_view`, without allocating.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace vallum
