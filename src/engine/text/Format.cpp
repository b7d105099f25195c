/*
 * Writes numbers as plain decimal digits, shapes those digits by a pattern, and reads numbers
 * back. `FormatNumber` takes the digits from `ToText`, splits them into a `Decimal`, and lets
 * `ApplyPattern` round, pad and group them as text, so rounding follows the digits that would be
 * printed rather than the binary value. `FormatTextWith` sends each filled placeholder down the
 * same path. The parsers share `TryParse`, and the throwing ones turn its empty result into an
 * `Error`.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/text/Strings.h"

namespace vallum {
namespace {

constexpr auto npos = std::string_view::npos;

/// A number as its decimal digits.
struct Decimal {
    explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
        text.remove_prefix(negative);
        const std::size_t point = text.find('.');
        whole = text.substr(0, point);
        if (point != npos) fraction = text.substr(point + 1);
    }

    /// Leaves no zeros at either end.
    void Round(std::size_t decimals) {
        // The first dropped digit alone decides.
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        // The carry runs from the last kept decimal into the whole part. 9.96 to one decimal turns
        // "9" into "0" and the whole "9" into "0", and the carry left over puts a "1" in front:
        // 10.
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, 1, '1');
        // A whole part of zeros becomes empty, so 0.5 is held as "" and "5"; the pattern decides
        // whether a zero shows.
        whole.erase(0, whole.find_first_not_of('0'));
        fraction.erase(fraction.find_last_not_of('0') + 1);
        // Keeps -0.004 with two decimals from printing as "-0.00".
        if (whole.empty() && fraction.empty()) negative = false;
    }

    bool negative;
    std::string whole;
    std::string fraction;
};

// "D3" becomes "000" and "N2" becomes "#,0.00". Anything without a number from 0 to 99 after its
// first letter is returned unchanged, as an ordinary pattern.
std::string ExpandShortForm(std::string_view pattern) {
    constexpr int kMostDigits = 99;
    const int digits = pattern.empty() ? -1 : TryParseInt(pattern.substr(1)).value_or(-1);
    if (digits >= 0 && digits <= kMostDigits) {
        if (pattern[0] == 'D') return std::string(std::max(digits, 1), '0');
        if (pattern[0] == 'F') return "0." + std::string(digits, '0');
        if (pattern[0] == 'N') return "#,0." + std::string(digits, '0');
    }
    return std::string(pattern);
}

std::string ApplyPattern(Decimal number, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("#0.");
    // With no place for digits the pattern is plain text, and the number doesn't show.
    if (first == npos) return std::string(pattern);
    const std::size_t end = std::min(pattern.find_first_not_of("#0.,", first), pattern.size());
    const std::string_view digits = pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));

    number.Round(fraction.size());
    std::string text = PadLeft(number.whole, static_cast<int>(std::count(whole.begin(), whole.end(), '0')), '0');
    if (whole.find(',') != npos) {
        // Works from the right, so that the positions still to come don't shift: "1234567" gets a
        // comma at 4, then at 1. Padding zeros are already there and are grouped too.
        for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
    }
    // Brings back the zeros that rounding stripped, up to the last "0" of the pattern: 2 gives
    // "2.0" with "0.0#". Without a "0" there, `npos + 1` wraps to 0 and none are added.
    number.fraction.resize(std::max(number.fraction.size(), fraction.rfind('0') + 1), '0');
    if (!number.fraction.empty()) text.append(".").append(number.fraction);
    return fmt::format("{}{}{}{}", number.negative ? "-" : "", pattern.substr(0, first), text, pattern.substr(end));
}

template <class Number>
std::optional<Number> TryParse(std::string_view original) {
    const std::string trimmed = Trim(original);
    std::string_view text = trimmed;
    // `from_chars` takes no plus sign, so one is dropped here. "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must reach the end of the text. `from_chars` also reads "inf" and "nan", which
    // the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
Number Parse(std::string_view text) {
    if (const auto number = TryParse<Number>(text)) return *number;
    throw Error("\"{}\" is not a valid number", text);
}

}  // namespace

std::string ToText(FormatValue number) {
    return std::visit(
        []<class T>(T value) {
            if constexpr (std::is_floating_point_v<T>) {
                // Written without an exponent, the largest double alone takes 309 digits.
                char text[400];
                return std::string(text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr);
            } else {
                return fmt::format("{}", value);
            }
        },
        number.value);
}

std::string FormatNumber(FormatValue number, std::string_view pattern) {
    std::string plain = ToText(number);
    const bool isNumber =
        !std::holds_alternative<std::string_view>(number.value) && plain.find_first_not_of("-.0123456789") == npos;
    // Texts, infinities and NaN ignore the pattern and come out as they are.
    return isNumber && !pattern.empty() ? ApplyPattern(Decimal(plain), ExpandShortForm(pattern)) : plain;
}

std::string FormatTextWith(std::string_view format, std::initializer_list<FormatValue> arguments) {
    std::string text;
    while (!format.empty()) {
        if (const std::size_t close = format[0] == '{' ? format.find('}') : npos; close != npos) {
            const std::string_view inside = format.substr(1, close - 1);
            const std::size_t colon = inside.find(':');
            // A failed or negative index wraps to a huge one, so the single comparison below
            // rejects it.
            const auto index = static_cast<std::size_t>(TryParseInt(inside.substr(0, colon)).value_or(-1));
            if (index < arguments.size()) {
                text += FormatNumber(arguments.begin()[index], colon == npos ? "" : inside.substr(colon + 1));
                format.remove_prefix(close + 1);
                continue;
            }
        }
        text += format[0];
        // A doubled brace loses both characters but wrote one, so "{{0}}" gives "{0}".
        format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
    }
    return text;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::int64_t ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace vallum
