/*
 * Converts between tick counts and calendar dates by way of std::chrono's day counts, and reads
 * and writes the text form of a time.
 */
#include "platform/base/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>

namespace {

namespace calendar = std::chrono;

calendar::year_month_day CivilDate(DateTime time) {
  // Going back to midnight first leaves whole days, so the division in Days() is exact for dates
  // before 1970 too.
  return calendar::sys_days(calendar::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

calendar::year_month_day CivilDate(int year, int month, int day) {
  return {calendar::year(year), calendar::month(unsigned(month)), calendar::day(unsigned(day))};
}

// The digits after a decimal point, as ticks.
std::optional<int64_t> ParseFraction(std::string_view digits) {
  // The weight falls tenfold with each digit, so "25" gives 2,000,000 + 500,000 ticks. It reaches
  // 0 at the eighth digit, which is refused. No digits at all give 0.
  int64_t ticks = 0, weight = TimeSpan::kTicksPerSecond;
  for (const char digit : digits) {
    weight /= 10;
    if (digit < '0' || digit > '9' || weight == 0) return std::nullopt;
    ticks += (digit - '0') * weight;
  }
  return ticks;
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = calendar::sys_days(CivilDate(year, month, day)).time_since_epoch().count();
  return UnixEpoch() + TimeSpan{(((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // sscanf needs a terminating zero, which a string_view does not promise.
  const std::string terminated(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  // Each %n stores how far the scan has come. "2026-01-31" leaves `used` at 10 and a full time
  // raises it to 19. A time cut short also leaves 10, and the "T" left over is then refused below.
  std::sscanf(terminated.c_str(), "%4d-%2d-%2d%n%*1[T ]%2d:%2d:%2d%n", &year, &month, &day, &used, &hour, &minute,
              &second, &used);
  // As unsigned, a negative number becomes huge, so one comparison checks both ends.
  const bool isTimeOfDay = unsigned(hour) < 24 && unsigned(minute) < 60 && unsigned(second) < 60;
  if (used == 0 || year < 1 || !CivilDate(year, month, day).ok() || !isTimeOfDay) return std::nullopt;

  const std::string_view rest = text.substr(size_t(used));
  const auto fraction = rest.empty() ? 0 : rest.front() == '.' ? ParseFraction(rest.substr(1)) : std::nullopt;
  if (!fraction) return std::nullopt;
  return From(year, month, day, hour, minute, second) + TimeSpan{*fraction};
}

std::string DateTime::ToString() const {
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
  // Padded to seven digits, so that 5 ticks become ".0000005" and ParseFraction reads them back as
  // 5.
  if (const int64_t fraction = ticks % TimeSpan::kTicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

int DateTime::Year() const { return int(CivilDate(*this).year()); }
int DateTime::Month() const { return int(unsigned(CivilDate(*this).month())); }
int DateTime::Day() const { return int(unsigned(CivilDate(*this).day())); }
int DateTime::DayOfYear() const { return (*this - From(Year(), 1, 1)).Days() + 1; }
