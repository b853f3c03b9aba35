/*
 * Reads the device's clocks: elapsed seconds come from the steady clock, as the difference from a
 * reading taken at construction, and calendar time from the system clock, as ticks added to the
 * Unix epoch.
 */
#include "platform/base/Clock.h"

#include <chrono>
#include <ctime>

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : start_(SteadySeconds()) {}

double SystemClock::RealSeconds() const { return SteadySeconds() - start_; }

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

TimeSpan SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  // The offset is the one in force now, so it changes with daylight saving.
  std::tm local{};
  localtime_r(&now, &local);
  return TimeSpan::FromSeconds(double(local.tm_gmtoff));
}
