#pragma once

#include <map>

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/ui/Text.h"
#include "shell/foundation/Manager.h"

// NORMAL writes nothing; the other two both write `Unit::ShowTime2`.
enum class CountdownEnum { NORMAL, UpperLimitDay, UpperLimitMinute };

struct TimerComponent {
  int tag = 0;
  // Real seconds towards the next firing, the interval, and when `tm` was last brought up to date.
  double tm = 0, life = 0, realtimeSinceStartup = 0;
  // Firings left; below 1 it repeats for ever.
  int count = 1;
  std::optional<Ref<Text>> text;
  CountdownEnum textEnum = CountdownEnum::NORMAL;
  std::optional<Handler<>> func;
};

// The game's clock and its timers, both moved on once a second by the real time that has passed. A timer ends by itself
// when its text or the owner of its callback is gone.
class TimeMgr : public Manager<TimeMgr> {
 public:
  static constexpr char kNodeName[] = "_TimeMgr";
  static constexpr int kForever = -1;

  // "Now" for every timed feature: local time, corrected by the network.
  DateTime GetDateTime() const { return _DateTime; }
  static DateTime Now() { return GetInstance()->GetDateTime(); }
  // Whole seconds; 0 once it has passed.
  int SecondsUntil(DateTime end) const;
  // Never set.
  bool IsNetwork() const { return _Network; }

  // These answer the timer's tag, which is never 0 and never used twice. A timer fires at most once a tick.
  int SetInterval(double interval, Handler<> func, int times = kForever, Text* text = nullptr,
                  CountdownEnum countdownEnum = CountdownEnum::NORMAL);
  int SetTimeout(double delay, Handler<> func) { return SetInterval(delay, std::move(func), 1); }
  int SetCountdown(double interval, Text* text, CountdownEnum countdownEnum, Handler<> func = {}) {
    return SetInterval(interval, std::move(func), 1, text, countdownEnum);
  }
  void ClearTimer(int tag) { _components.erase(tag); }
  void ClearTimers() { _components.clear(); }
  // Null once it has ended, which is before its last callback runs.
  const TimerComponent* GetTimer(int tag) const;

  static void ShowTime(Text* text, int seconds, CountdownEnum countdownEnum);
  // Zero when `startTimer` is the earlier.
  static TimeSpan GetSubSeconds(DateTime startTimer, DateTime endTimer) {
    return std::max(startTimer - endTimer, TimeSpan{});
  }
  static bool IsNextDay(DateTime startTimer, DateTime endTimer) { return startTimer.Date() > endTimer.Date(); }
  // Monday is 1 and Sunday 7.
  static int DayOfWeek(DateTime time) { return (time.DayOfWeek() + 6) % 7 + 1; }
  // From Monday 00:00:00 to Sunday 23:59:59, that second's fractions included.
  static bool InSameWeek(DateTime baseTime, DateTime targetTime);

 protected:
  void OnCreate() override;
  void Start() override { StartRoutine(TickEverySecond()); }

 private:
  Routine TickEverySecond();
  void SetClock(DateTime now);
  void TickTimers(int afterTag, int lastTag);
  void TickTimer(TimerComponent& timer);

  // By tag, which is the order of creation.
  std::map<int, TimerComponent> _components;
  int _tagCount = 1000;
  DateTime _DateTime;
  bool _Network = false;
  // When `_DateTime` was last brought up to date, in real seconds.
  double realtimeSinceStartup = 0;
};
