#pragma once

#include <array>

#include "platform/base/DateTime.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ServiceMgr.h"

// Gives lives back as time passes, and announces the end of unlimited lives.
class LifeServices : public Service {
 public:
  void Init() override;

  // Adds a life for each whole period that has passed, and waits for the next.
  void Life();
  // Waits afresh for the end of unlimited lives.
  void UnlimitedLife();

 private:
  void OnLivesChanged(const Payload& change);

  int tagCount_ = 0, unlimitedTagCount_ = 0;
};

// Announces the end of each unlimited booster that is running at start-up. The message carries that end time.
class UnlimitedProps : public Service {
 public:
  void Init() override;

  // Whole seconds until the end time saved under `key`; 0 once it has passed.
  static int GetTimeLeft(std::string_view key);

  // Announce the end of one booster, with the end time read at start-up.
  void EndUnlimited1() { EndUnlimited(0); }
  void EndUnlimited2() { EndUnlimited(1); }
  void EndUnlimited3() { EndUnlimited(2); }

 private:
  void EndUnlimited(size_t booster) const;

  std::array<DateTime, 3> unlimited_{};
};
