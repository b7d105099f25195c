#pragma once

#include <string>

#include "engine/text/DateTime.h"

namespace vallum {

/// Time spans as texts, and the age of a stored stamp.
class QuarnTimeUtils {
public:
    /// "25:00:00"
    static std::string GetFormattedMilisecondsAsClock(float timeInMiliseconds);
    static std::string GetFormattedSecondsAsClock(float timeInSeconds);
    /// "01D:01:00:00"
    static std::string GetFormattedSecondsAsDays(float timeInSeconds);
    /// {0} is the total of hours, {1} the minutes, {2} the seconds.
    static std::string GetFormattedTimespanCustom(TimeSpan timespan, std::string_view customFormat);

    /// Seconds of server time since the stamp stored under the key; 0 while there is no server time.
    static int GetTimestampDiferenceSeconds(std::string_view savedTimeStampKey);
};

}  // namespace vallum
