/*
 * Keeps moments and lengths of time as 64-bit tick counts, so that sums and comparisons are plain
 * integer work. The difference of two DateTimes is a TimeSpan, and a TimeSpan added to a DateTime
 * gives another DateTime. Fractional amounts come in through FromSeconds, which rounds to a whole
 * tick. Time of day and weekday follow from the ticks by division, while year, month and day need
 * a calendar conversion.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  // This is 864,000,000,000, too large for 32 bits, so tick arithmetic has to stay in int64_t.
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  static constexpr TimeSpan FromMilliseconds(double count) { return FromSeconds(count / 1000); }
  static constexpr TimeSpan FromSeconds(double count) {
    // Conversion to an integer drops the fraction, so half a tick is first added away from zero:
    // 1.6 ticks become 2.1 and then 2, and -1.6 become -2. The result must fit in 64 bits, which
    // is about 29,000 years either way.
    return {int64_t(count * kTicksPerSecond + (count < 0 ? -.5 : .5))};
  }
  static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
  static constexpr TimeSpan FromHours(double count) { return FromSeconds(count * 3600); }
  static constexpr TimeSpan FromDays(double count) { return FromSeconds(count * 86400); }

  constexpr double TotalMilliseconds() const { return TotalSeconds() * 1000; }
  constexpr double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
  constexpr double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
  constexpr double TotalHours() const { return double(ticks) / kTicksPerHour; }
  constexpr double TotalDays() const { return double(ticks) / kTicksPerDay; }

  // Whole days, then the hours within the day, and so on.
  constexpr int Days() const { return int(ticks / kTicksPerDay); }
  // Division and remainder both round toward zero, so the parts of a negative span are negative
  // too: minus 90 minutes has Hours() of -1 and Minutes() of -30.
  constexpr int Hours() const { return int(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return int(ticks / kTicksPerSecond % 60); }

  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A calendar reading without a zone, in ticks since the start of year 1, which is the zero value.
struct DateTime {
  int64_t ticks = 0;

  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // The 719,162 days from the start of year 1 to 1970, in ticks.
  static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000}; }
  // Reads "2026-01-31", optionally followed by "T" or a space and "23:59:59" with up to seven decimals.
  static std::optional<DateTime> Parse(std::string_view text);
  // "2026-01-31T23:59:59", with decimals only when there are some.
  std::string ToString() const;

  // Year, Month and Day each convert the ticks anew on every call.
  int Year() const;
  int Month() const;
  int Day() const;
  // January 1 is 1, not 0.
  int DayOfYear() const;
  // Sunday is 0.
  constexpr int DayOfWeek() const { return int((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  // Tick 0 is a midnight, so the remainder is the time since the last one. This expects ticks of 0
  // or more, as a remainder takes the sign of the number divided.
  constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
  // The midnight that began this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  // A day is 24 hours here, with no daylight saving, so 1.5 adds 36 hours.
  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  constexpr auto operator<=>(const DateTime&) const = default;
};
