#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Numbers are read and written the same in every locale: "." before the fraction, "," between groups.

namespace vallum {

/// A number or a text to be formatted. A float stays a float, so that 0.1f prints as "0.1".
struct FormatValue {
    template <std::integral Int>
    FormatValue(Int number) : value(static_cast<std::int64_t>(number)) {}
    FormatValue(float number) : value(number) {}
    FormatValue(double number) : value(number) {}
    FormatValue(const char* text) : value(std::string_view(text)) {}
    FormatValue(std::string_view text) : value(text) {}
    FormatValue(const std::string& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

/// The shortest text that reads back as the same number, never with an exponent.
std::string ToText(FormatValue number);

/// In a pattern "0" is a digit that always shows, "#" one that shows when it matters, "." begins the fraction and a ","
/// asks for groups of three: "###,###,##0", "###.##", "000". Halves round away from zero. Text around the digits is
/// kept. "D2" (at least two digits), "F1" (one decimal) and "N0" (groups, no decimals) are short forms.
std::string FormatNumber(FormatValue number, std::string_view pattern = "###,###,##0");

/// Fills "{0}" and "{1:D2}" with the arguments; "{{" is a brace. A placeholder without an argument stays as it is.
std::string FormatTextWith(std::string_view format, std::initializer_list<FormatValue> arguments);
template <class... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments) {
    return FormatTextWith(format, {FormatValue(arguments)...});
}

/// The whole text, spaces around it aside, must be one finite number in the type's range.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// The same, but they throw.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace vallum
