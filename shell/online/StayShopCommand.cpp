/*
 * Counts a shop stay with a repeating one-second timer and sends the running total with each
 * event: 1, 2, 3 and so on.
 */
#include "shell/online/StayShopCommand.h"

#include "shell/foundation/ProConst.h"
#include "shell/foundation/TimeMgr.h"
#include "shell/online/Tracker.h"

void StayShopCommand::Start() {
  // Calling it again while a timer runs must not leave two timers reporting.
  Stop();
  seconds_ = 0;
  timerTag = TimeMgr::GetInstance()->SetInterval(
      1, {this, [this] { Tracker::This().TrackEvent(ProConst::TRACK_SHOP_STAY, {++seconds_}); }});
}

void StayShopCommand::Stop() {
  if (timerTag) TimeMgr::GetInstance()->ClearTimer(*timerTag);
  timerTag.reset();
}
