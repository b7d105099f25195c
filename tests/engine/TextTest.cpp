/*
 * Checks number patterns, parsing, casing, translation and dates against fixed texts. Most cases
 * sit at an edge where a plain library call would give another result: rounding, limits of a type,
 * Turkish letters, or the time zone. The language and the time zone are state of the whole
 * process, so the tests set them just before the lines that depend on them.
 */
#include <gtest/gtest.h>

#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "support/LogCapture.h"

namespace vallum {
namespace {

TEST(Text, NumberPatterns) {
    const struct {
        FormatValue number;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {0, "###,###,##0", "0"},
        {0, "###,###,###", ""},
        {-1234567, "###,###,##0", "-1,234,567"},
        {999.5f, "###,###,##0", "1,000"},
        {3e10, "###,###,##0.", "30,000,000,000"},
        {-0.2f, "##0", "0"},
        {0.5f, "###.##", ".5"},
        {1.005f, "###.##", "1.01"},
        {2.f, "0.0", "2.0"},
        {7, "000", "007"},
        {7, "D2", "07"},
        {1234.56, "N1", "1,234.6"},
        {3, "x0", "x3"},
    };
    for (const auto& [number, pattern, expected] : cases) EXPECT_EQ(FormatNumber(number, pattern), expected) << pattern;
    // Doubled braces stand for one brace, and a place without an argument is left as it is.
    EXPECT_EQ(FormatText("{1} of {0:D2} {{{2}}} {3}", 5, 0.1f, "x"), "0.1 of 05 {x} {3}");
}

TEST(Text, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    EXPECT_EQ(TryParseDouble("1.5E+07"), 15e6);
    // 2147483648 is one more than an int can hold.
    for (const char* bad : {"", "1.5", "12x", "2147483648", "+-1"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
}

TEST(Text, CasingFollowsTheLanguage) {
    EXPECT_EQ(ToUpper("iyi ırk", "tr"), "İYİ IRK");
    EXPECT_EQ(ToLower("İYİ IRK", "tr"), "iyi ırk");
    EXPECT_EQ(ToUpper("Schließen", "de"), "SCHLIESSEN");
    EXPECT_EQ(ToUpper("Волна", "ru"), "ВОЛНА");
    Translation::SetLanguage("tr");
    EXPECT_EQ(ToLowerInvariant("SHIELD"), "shield");
}

TEST(Text, TranslationFallsBackToEnglishThenToTheKey) {
    LogCapture log;
    Translation::SetLanguage("../no such language");
    EXPECT_EQ(Translate("STARTUP/damaged_title"), "Damaged save");
    EXPECT_EQ(Translate("no/key") + Translate("no/key"), "no/keyno/key");
    // The missing key is asked for twice, but the whole test logs one line.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Dates, BinaryForm) {
    EXPECT_EQ(DateTime::Max().ToBinaryText(), "3155378975999999999");
    // The low 62 bits hold the ticks and the bits above them the kind; here bit 62 marks UTC.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToBinary(), 621355968000000000 + (1LL << 62));
    EXPECT_EQ(DateTime::Max().AddDays(1e300), DateTime::Max());
    EXPECT_FALSE(DateTime::FromBinaryText("3155378976000000000"));

    // In POSIX notation the sign is reversed: this zone is two hours ahead of UTC, so local 12:00
    // is stored as 10:00.
    setenv("TZ", "XXX-2", 1);
    tzset();
    const DateTime local(2024, 1, 5, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToBinary() & ((1LL << 62) - 1), DateTime(2024, 1, 5, 10).Ticks());
    EXPECT_EQ(DateTime::FromBinaryText(local.ToBinaryText()), local);
}

TEST(Dates, CalendarAndTexts) {
    constexpr const char* kPattern = "yyyy/M/dd HH:mm:ss";
    const DateTime date = DateTime::ParseExact("2024/1/31 23:59:09", kPattern).value();
    EXPECT_EQ(date.Weekday(), DayOfWeek::Wednesday);
    // February 2024 has no 31st, so the day drops to its last, the 29th.
    EXPECT_EQ(date.AddMonths(1).ToString(), "02/29/2024 23:59:09");
    // In turn: a one-digit day where dd wants two, a date that does not exist, a missing time, and
    // text left over.
    for (const char* bad : {"2024/1/5 00:00:00", "2023/2/29 00:00:00", "2024/1/05", "2024/1/05 00:00:00Z"}) {
        EXPECT_FALSE(DateTime::ParseExact(bad, kPattern)) << bad;
    }
}

}  // namespace
}  // namespace vallum
