#pragma once

#include "shell/meta/PopUpServices.h"
#include "tests/shell/meta/RewardFixture.h"

// The shell with its counters and the activities' entrances. The calendar starts on Monday 5 January 2026, at noon.
class ActivityFixture : public RewardFixture {
 protected:
  static DateTime January(int day, int hour, int minute = 0, int second = 0) {
    return DateTime::From(2026, 1, day, hour, minute, second);
  }

  // Ends the run, if there is one, and starts another at that moment.
  void LaunchAt(DateTime moment, int level = 30);
  void PassUntil(DateTime moment) { PassTime(moment - TimeMgr::GetInstance()->GetDateTime()); }
  // Runs the pop-up queue as the map does on the way back from a level.
  static void ReturnToMap();
  // Waits for the button to be free of whatever covers it, and taps it.
  void TapWhenReady(std::string_view path);
  // Sends the gift of the reward form on its way, and waits for it to arrive.
  void CollectReward();
};
