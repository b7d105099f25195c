#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"

// All texts are UTF-8.

namespace vallum {

enum class EmptyParts { Keep, Drop };

List<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::string Join(const List<std::string>& parts, std::string_view separator);
std::string Trim(std::string_view text);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// For texts the player sees: by the rules of the current language, or of the one given.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text, std::string_view language);
std::string ToLower(std::string_view text, std::string_view language);

/// For keys and names: the letters A to Z only, the same in every language.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace vallum
