/*
 * Turns time spans into clock texts and measures how old a stored stamp is. The two clock
 * functions go through GetFormattedTimespanCustom, while the day format fills its own pattern
 * because it needs a fourth number.
 */
#include "framework/QuarnTimeUtils.h"

#include "engine/core/Math.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Format.h"
#include "framework/QuarnInjector.h"
#include "services/QuarnEngineTimeRetriever.h"

namespace vallum {
namespace {

constexpr std::string_view kClockFormat = "{0:D2}:{1:D2}:{2:D2}";

}  // namespace

std::string QuarnTimeUtils::GetFormattedMilisecondsAsClock(float timeInMiliseconds) {
    return GetFormattedTimespanCustom(TimeSpan::FromMilliseconds(timeInMiliseconds), kClockFormat);
}

std::string QuarnTimeUtils::GetFormattedSecondsAsClock(float timeInSeconds) {
    return GetFormattedTimespanCustom(TimeSpan::FromSeconds(timeInSeconds), kClockFormat);
}

std::string QuarnTimeUtils::GetFormattedSecondsAsDays(float timeInSeconds) {
    const TimeSpan span = TimeSpan::FromSeconds(timeInSeconds);
    // Whole days are split off first, so Hours() is only the remainder below 24.
    return FormatText("{0:D2}D:{1:D2}:{2:D2}:{3:D2}", FloorToInt(span.TotalDays()), span.Hours(), span.Minutes(),
                      span.Seconds());
}

std::string QuarnTimeUtils::GetFormattedTimespanCustom(TimeSpan timespan, std::string_view customFormat) {
    // Hours are the floored total and never wrap into days: 90000 seconds give 25, 0 and 0.
    return FormatText(customFormat, FloorToInt(timespan.TotalHours()), timespan.Minutes(), timespan.Seconds());
}

int QuarnTimeUtils::GetTimestampDiferenceSeconds(std::string_view savedTimeStampKey) {
    const auto clock = Inject<QuarnEngineTimeRetriever>();
    if (!clock || clock->status() != ComponentStatus::INITIALIZED) return 0;
    const DateTime saved = clock->UnixTimeStampToDateTime(ParseDouble(Prefs::GetString(savedTimeStampKey)));
    // Part seconds round up, so 10.2 becomes 11; a stamp later than the server's gives zero or
    // less.
    return CeilToInt((clock->UnixTimeStampToDateTime(clock->lastTimeStamp()) - saved).TotalSeconds());
}

}  // namespace vallum
