#pragma once

#include <string_view>

namespace vallum {

/// False for a text that is nested so deeply that copying it would overflow the stack, or that has so many members
/// that keeping their order would take minutes.
bool IsJsonOfSaneSize(std::string_view text);

/// Parses a text that others wrote. One that is not JSON, or not of a sane size, gives a discarded value.
template <class Json>
Json ParseOutsideJson(std::string_view text) {
    return Json::parse(IsJsonOfSaneSize(text) ? text : "", nullptr, false);
}

}  // namespace vallum
