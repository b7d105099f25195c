/*
 * Converts between a count of ticks since 0001-01-01 and calendar fields, Unix seconds, text and a
 * stored 64-bit form. Calendar work goes through the day count of `std::chrono`, shifted by the
 * days between the two epochs. Computed dates pass through `FromTicks`, which clamps them to the
 * supported range. Conversions between local time and UTC ask the system for the offset at a given
 * instant, unless the clock is virtual.
 */
#include "engine/text/DateTime.h"

#include <chrono>
#include <ctime>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace vallum {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// The days from 0001-01-01 to 1970-01-01, where `sys_days` begins to count.
constexpr std::int64_t kUnixEpochDays = 719'162;
constexpr std::int64_t kUnixEpochTicks = kUnixEpochDays * TimeSpan::kTicksPerDay;
// The last tick of 9999-12-31. It is below 2^62, so a tick count leaves the two top bits free for
// the kind.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;

/// The letters of a pattern: year, month, day, hour, minute, second, millisecond.
constexpr std::string_view kFieldLetters = "yMdHmsf";

// The division drops the time of day: ticks 0 become day -719162 of the Unix count, which is
// 0001-01-01.
chrono::year_month_day Calendar(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDays));
}

std::int64_t TicksOf(chrono::year_month_day date) {
    return (chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDays) * TimeSpan::kTicksPerDay;
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = chrono::year(year) / month / day;
    // The ranges are checked on the plain integers because the chrono types store narrower ones,
    // in which a month of 257 could pass for 1. `ok()` then rejects days such as 30 February.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    return TicksOf(date) + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

/// How far local time is ahead of UTC at that instant. A virtual clock has no time zone, so that runs repeat.
std::int64_t LocalOffset(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    return !Time::IsVirtual() && localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0;
}

/// Takes the leading run of one character off the pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // Reads `pattern[0]`, so the pattern must not be empty. When one character fills it to the
    // end, the search gives `npos` and the run is all of it.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr std::int64_t kLongest = kMaxTicks / kTicksPerMillisecond;
    // Clamped before the multiplication, so that it can't overflow. A span made here can also be
    // added to any date without overflow before `FromTicks` clamps the sum.
    return {Clamp(ToInt<std::int64_t>(std::round(milliseconds)), -kLongest, kLongest) * kTicksPerMillisecond};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) throw Error("There is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    ticks_ = *ticks;
}

DateTime DateTime::Max() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return FromUnixSeconds(Time::DeviceUnixSeconds());
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime date;
    date.ticks_ = Clamp(ticks, 0, kMaxTicks);
    date.kind_ = kind;
    return date;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Goes through whole milliseconds, so finer fractions of a second are rounded away.
    return FromTicks(kUnixEpochTicks, DateTimeKind::Utc).AddSeconds(seconds);
}

std::int64_t DateTime::ToBinary() const {
    const std::int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // Utc is 1 and sets bit 62; Local is 2 and sets bit 63, the sign, so a stored local date is
    // negative.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(kind_) << kKindShift | ticks);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto ticks = static_cast<std::int64_t>(binary & kTicksMask);
    // The ticks of a local date are its UTC instant, so a reader in another time zone gets the
    // same instant on its own clock.
    if (binary < 0) return FromTicks(ticks, DateTimeKind::Utc).ToLocalTime();
    return FromTicks(ticks, static_cast<DateTimeKind>(binary >> kKindShift));
}

std::string DateTime::ToBinaryText() const {
    return ToText(ToBinary());
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    const auto binary = TryParseInt64(text);
    // Rejects ticks past the last date here, because `FromBinary` would quietly clamp them.
    if (!binary || (*binary & kTicksMask) > kMaxTicks) return std::nullopt;
    return FromBinary(*binary);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const int millisecond = static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000);
    const int fields[] = {Year(), Month(), Day(), Hour(), Minute(), Second(), millisecond};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::size_t field = kFieldLetters.find(run[0]);
        // The length of the run is the least width, and nothing is cut off: month 3 gives "03" for
        // "MM" and "3" for "M", while "yy" still writes all four digits of 2024.
        text += field == run.npos ? std::string(run) : fmt::format("{:0{}}", fields[field], run.size());
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Fields that the pattern doesn't name keep these values, so a pattern with only a time gives
    // a time on 0001-01-01.
    int fields[] = {1, 1, 1, 0, 0, 0, 0};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        std::size_t length = run.size();
        if (const std::size_t field = kFieldLetters.find(run[0]); field != run.npos) {
            // A single letter may take two digits, so "d" reads both "7" and "12". Longer runs
            // need exactly their own length: "MM" fails on "7/", and "yyyy" takes 1234 from
            // "12345" and leaves the 5 to be matched by what follows.
            length = std::min({text.find_first_not_of("0123456789"), text.size(), std::max<std::size_t>(length, 2)});
            if (length < run.size()) return std::nullopt;
            fields[field] = ParseInt(text.substr(0, length));
        } else if (!text.starts_with(run)) {
            return std::nullopt;
        }
        text.remove_prefix(length);
    }
    const auto [year, month, day, hour, minute, second, millisecond] = fields;
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    // Text left over after the pattern is a failure too.
    if (!ticks || !text.empty()) return std::nullopt;
    return FromTicks(*ticks) + TimeSpan::FromMilliseconds(millisecond);
}

double DateTime::ToUnixSeconds() const {
    return TimeSpan{ticks_ - kUnixEpochTicks}.TotalSeconds();
}

DateTime DateTime::ToLocalTime() const {
    // A date of unspecified kind is taken as UTC here, but as local in `ToUniversalTime`.
    return kind_ == DateTimeKind::Local ? *this : FromTicks(ticks_ + LocalOffset(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the UTC instant that is being sought, so the inner call makes a first
    // guess and the outer one looks again there. Say the clock goes from +1 to +2 hours at 01:00
    // UTC: for local 01:30 the guess uses +2 and lands on 23:30, where the offset is +1, which
    // gives the right 00:30.
    return FromTicks(ticks_ - LocalOffset(ticks_ - LocalOffset(ticks_)), DateTimeKind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).day()));
}

DateTime DateTime::AddMonths(int months) const {
    chrono::year_month_day date = Calendar(ticks_) + chrono::months(months);
    // Adding months keeps the day number, so 31 January plus one month is first 31 February and
    // then becomes the 28th or 29th.
    if (!date.ok()) date = date.year() / date.month() / chrono::last;
    return FromTicks(TicksOf(date), kind_) + TimeOfDay();
}

}  // namespace vallum
