#pragma once

#include <string>
#include <string_view>

#include "engine/text/Format.h"

namespace vallum {

/// The translation table. A language is every `assets/text/<code>/*.json`, each one flat object of key to text.
namespace Translation {

/// The code of the current language; "en" at first. What a language lacks is shown in English.
const std::string& Language();
void SetLanguage(std::string_view code);

}  // namespace Translation

/// A key that not even English has is logged once, and shown as it is.
std::string Translate(std::string_view key);

/// The translation with its placeholders filled.
template <class First, class... Rest>
std::string Translate(std::string_view key, const First& first, const Rest&... rest) {
    return FormatText(Translate(key), first, rest...);
}

}  // namespace vallum
