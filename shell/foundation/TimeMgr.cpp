#include "shell/foundation/TimeMgr.h"

#include <limits>

#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/foundation/SteadyClock.h"
#include "shell/ui/Unit.h"

namespace {

int WholeSeconds(double seconds) {
  return int(std::clamp<double>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ShowTimeLeft(const TimerComponent& timer) {
  if (timer.text) TimeMgr::ShowTime(*timer.text, WholeSeconds(timer.life - timer.tm), timer.textEnum);
}

bool IsOrphaned(const TimerComponent& timer) { return (timer.text && !*timer.text) || (timer.func && !*timer.func); }

}  // namespace

void TimeMgr::OnCreate() {
  SetClock(SteadyClock::Instance()->Now());
  SteadyClock::Instance()->SetAction({this, &TimeMgr::SetClock});
}

void TimeMgr::SetClock(DateTime now) {
  _DateTime = now;
  realtimeSinceStartup = Time::Real();
}

int TimeMgr::SecondsUntil(DateTime end) const { return WholeSeconds(GetSubSeconds(end, _DateTime).TotalSeconds()); }

int TimeMgr::SetInterval(double interval, Handler<> func, int times, Text* text, CountdownEnum countdownEnum) {
  TimerComponent& timer = _components[++_tagCount];
  timer = {.tag = _tagCount,
           .life = interval,
           .realtimeSinceStartup = Time::Real(),
           .count = times,
           .textEnum = countdownEnum};
  if (text) timer.text.emplace(text);
  if (func) timer.func.emplace(std::move(func));
  ShowTimeLeft(timer);
  return timer.tag;
}

const TimerComponent* TimeMgr::GetTimer(int tag) const {
  const auto found = _components.find(tag);
  return found == _components.end() ? nullptr : &found->second;
}

constexpr double kTickSeconds = 1;

Routine TimeMgr::TickEverySecond() {
  for (;;) {
    SetClock(_DateTime.AddSeconds(Time::Real() - realtimeSinceStartup));
    // Timers added by a callback get their turn in the same tick. Those that they add in turn wait for the next, or a
    // timer that sets itself again without delay would never let the tick end.
    const int lastOldTag = _tagCount;
    TickTimers(0, lastOldTag);
    TickTimers(lastOldTag, _tagCount);
    // Counted in doubles: in floats, sixty frames of 1/60 s come to a hair less than a second, and the wait would
    // take a sixty-first.
    for (double waited = 0; waited < kTickSeconds; waited += Time::Delta()) co_await NextFrame{};
  }
}

void TimeMgr::TickTimers(int afterTag, int lastTag) {
  // A callback may add and remove any timer, so each is looked up afresh.
  for (auto next = _components.upper_bound(afterTag); next != _components.end() && next->first <= lastTag;
       next = _components.upper_bound(afterTag)) {
    afterTag = next->first;
    World::Current().Guard([&] { TickTimer(next->second); });
  }
}

void TimeMgr::TickTimer(TimerComponent& timer) {
  if (IsOrphaned(timer)) return ClearTimer(timer.tag);
  const double now = Time::Real();
  timer.tm += now - std::exchange(timer.realtimeSinceStartup, now);
  ShowTimeLeft(timer);
  if (timer.tm < timer.life) return;

  timer.tm -= timer.life;
  const std::optional<Handler<>> func = timer.func;
  // A timer that repeats for ever counts down too, as far as an int goes.
  if (timer.count == 1) {
    ClearTimer(timer.tag);
  } else if (timer.count > std::numeric_limits<int>::min()) {
    --timer.count;
  }
  if (func) (*func)();
}

void TimeMgr::ShowTime(Text* text, int seconds, CountdownEnum countdownEnum) {
  if (countdownEnum != CountdownEnum::NORMAL) Unit::ShowTime2(text, seconds);
}

bool TimeMgr::InSameWeek(DateTime baseTime, DateTime targetTime) {
  // Sunday's last second runs up to the next Monday: the clock counts fractions of a second.
  const DateTime monday = baseTime.Date().AddDays(1 - DayOfWeek(baseTime));
  return targetTime >= monday && targetTime < monday.AddDays(7);
}
