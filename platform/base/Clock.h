#pragma once

#include <atomic>

#include "platform/base/DateTime.h"

// The device's real and calendar time. May be read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since the clock was made. Never jumps back, whatever is done to the calendar.
  virtual double RealSeconds() const = 0;
  virtual DateTime UtcNow() const = 0;
  // How far local time is ahead of UTC.
  virtual TimeSpan UtcOffset() const = 0;
  // Each logic step, told to a clock that has no other sense of time unless the clock is held.
  void Step(double seconds) {
    if (!isHeld_) OnStep(seconds);
  }
  // For test tools: while held, the logic steps bring a clock that follows them no real time. The system's clock goes
  // on regardless.
  void Hold(bool isHeld) { isHeld_ = isHeld; }

  DateTime LocalNow() const { return UtcNow() + UtcOffset(); }

 protected:
  virtual void OnStep(double /*seconds*/) {}

 private:
  std::atomic<bool> isHeld_ = false;
};

class SystemClock : public Clock {
 public:
  SystemClock();
  double RealSeconds() const override;
  DateTime UtcNow() const override;
  TimeSpan UtcOffset() const override;

 private:
  double start_;
};

// The system's calendar, with real seconds that pass only with logic steps, so that a run with the same seed and the
// same input repeats exactly however fast the machine keeps up. For test mode. Each step brings a hundred-thousandth
// of a second more than its length, so that no wait of whole steps ends exactly on a limit of real time, where the
// rounding of the moment it began would decide.
class StepClock : public SystemClock {
 public:
  static constexpr double kNudge = 1e-5;

  double RealSeconds() const override { return TimeSpan{real_}.TotalSeconds(); }

 protected:
  void OnStep(double seconds) override { real_ += TimeSpan::FromSeconds(seconds + kNudge).ticks; }

 private:
  std::atomic<int64_t> real_ = 0;
};

// Time that passes only with logic steps or when told to, so that a run can be repeated exactly. Its zone is UTC.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime now = DateTime::From(2026, 1, 5, 12)) : calendar_(now.ticks) {}
  double RealSeconds() const override { return TimeSpan{real_}.TotalSeconds(); }
  DateTime UtcNow() const override { return {calendar_}; }
  TimeSpan UtcOffset() const override { return {}; }

  // Real and calendar time both move on, as while the device sleeps.
  void Pass(TimeSpan span) {
    real_ += span.ticks;
    calendar_ += span.ticks;
  }
  // Only the calendar moves, as when the user sets the date.
  void SetCalendar(DateTime now) { calendar_ = now.ticks; }

 protected:
  void OnStep(double seconds) override { Pass(TimeSpan::FromSeconds(seconds)); }

 private:
  std::atomic<int64_t> real_ = 0, calendar_;
};
