/*
 * Turns numbers into texts, by a grouped pattern or from a table.
 */
#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/text/Format.h"

namespace vallum {

/// Numbers as texts.
class QuarnFormatter {
public:
    // The ending is joined to the grouping part, so the default pattern is "###,###,##0".
    static std::string FormatNumber(float value, const std::string& endFormat = "##0") {
        return vallum::FormatNumber(value, "###,###," + endFormat);
    }
    /// From 0, which is the empty text, to 10.
    static std::string GetRomanNumber(int numberSource) { return romanNumbers[numberSource]; }

private:
    // The number is the index, hence the empty text at 0: 4 gives "IV".
    static constexpr Array<const char*, 11> romanNumbers{"",   "I",   "II",   "III", "IV", "V",
                                                         "VI", "VII", "VIII", "IX",  "X"};
};

}  // namespace vallum
