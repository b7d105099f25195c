/*
 * Cuts, joins, searches, pads and hashes texts and changes their case, keeping no state of its
 * own. Case comes in two kinds. For texts that are shown, whole characters are decoded and mapped
 * by the rules of a language, the translation's current one unless the caller names it. For keys,
 * only ASCII bytes change, so the result does not depend on the language.
 */
#include "engine/text/Strings.h"

#include <glib.h>
#include <md5.h>

#include <memory>

#include "engine/text/Translation.h"

namespace vallum {
namespace {

using GText = std::unique_ptr<gchar, decltype(&g_free)>;

/// Letter by letter, because glib's own routines for whole texts follow the process's locale.
std::string MapLetters(std::string_view text, gunichar (*map)(gunichar)) {
    // The loop below steps by the length each first byte announces, so broken bytes have to be
    // replaced first.
    const GText valid(g_utf8_make_valid(std::string(text).c_str(), -1), g_free);
    std::string result;
    for (const gchar* at = valid.get(); *at; at = g_utf8_next_char(at)) {
        // Six bytes are the most that g_unichar_to_utf8 writes. It adds no zero byte, so its
        // returned length is needed.
        gchar bytes[6];
        result.append(bytes, g_unichar_to_utf8(map(g_utf8_get_char(at)), bytes));
    }
    return result;
}

std::string MapBytes(std::string_view text, gchar (*map)(gchar)) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), map);
    return result;
}

}  // namespace

List<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    List<std::string> parts;
    // With `<=`, a separator at the very end still gives a last empty part: "a," yields "a" and
    // then "" from start 2. An empty text yields one empty part, or none with Drop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyParts::Keep) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Join(const List<std::string>& parts, std::string_view separator) {
    std::string text;
    for (int i = 0; i < parts.Count(); ++i) text.append(i > 0 ? separator : "").append(parts[i]);
    return text;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && g_ascii_isspace(text.front())) text.remove_prefix(1);
    while (!text.empty() && g_ascii_isspace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The width counts bytes, not letters. A text that is already as wide comes back whole.
std::string PadLeft(std::string_view text, int width, char fill) {
    return std::string(std::max(0, width - static_cast<int>(text.size())), fill).append(text);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match without ever moving on, so it changes nothing. What was put in
    // is not searched again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return ToUpper(text, Translation::Language());
}

std::string ToLower(std::string_view text) {
    return ToLower(text, Translation::Language());
}

std::string ToUpper(std::string_view text, std::string_view language) {
    // The replacements come first, because a map from one letter to one letter cannot make two of
    // ß, nor know that a Turkish i keeps its dot.
    return MapLetters(Replace(Replace(text, "ß", "SS"), "i", language == "tr" ? "İ" : "I"), g_unichar_toupper);
}

std::string ToLower(std::string_view text, std::string_view language) {
    return MapLetters(Replace(text, "I", language == "tr" ? "ı" : "i"), g_unichar_tolower);
}

std::string ToUpperInvariant(std::string_view text) {
    return MapBytes(text, g_ascii_toupper);
}

std::string ToLowerInvariant(std::string_view text) {
    return MapBytes(text, g_ascii_tolower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Both ends are given, so texts of different lengths are unequal instead of being read past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return g_ascii_tolower(x) == g_ascii_tolower(y); });
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return ToLowerInvariant(text).find(ToLowerInvariant(part)) != std::string::npos;
}

std::string Md5Hex(std::string_view bytes) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    // The returned string copies the digits before the local buffer goes away.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest);
}

}  // namespace vallum
