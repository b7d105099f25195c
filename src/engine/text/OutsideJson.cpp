/*
 * Scans the text once, counting open brackets and the colons outside strings, and refuses it as
 * soon as either passes its limit; it doesn't check that the JSON is well formed.
 */
#include "engine/text/OutsideJson.h"

namespace vallum {

bool IsJsonOfSaneSize(std::string_view text) {
    constexpr int kDeepest = 64;
    constexpr int kMostMembers = 20'000;
    int depth = 0, members = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" doesn't end the string.
            at += letter == '\\';
        } else {
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
            members += letter == ':';
        }
        if (depth > kDeepest || members > kMostMembers) return false;
    }
    return true;
}

}  // namespace vallum
