#pragma once

#include <array>

#include "platform/base/DateTime.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ServiceMgr.h"

// Gives lives back as time passes, and announces the end of unlimited lives.
class TimeMgr;

class LifeServices : public Service {
 public:
  void Init() override;

  // Adds a life for each whole period that has passed, and waits for the next.
  void Life();
  // Waits afresh for the end of unlimited lives.
  void UnlimitedLife();

 private:
  void OnLivesChanged(const Payload& change);

  LifeData _LifeData;  // As read at the last change.
  TimeMgr* _timeMgr = nullptr;
  int _tagCount = 0;  // The next life's.
  int _UnlimitedTagCount = 0;
};

// Announces the end of each unlimited booster that is running at start-up. The message carries that end time.
class UnlimitedProps : public Service {
 public:
  void Init() override;

  // Whole seconds until the end time saved under `key`; 0 once it has passed.
  static int GetTimeLeft(std::string_view key);

  // Announce the end of one booster, with the end time read at start-up.
  void EndUnlimited1() { EndUnlimited(kBoosters[0]); }
  void EndUnlimited2() { EndUnlimited(kBoosters[1]); }
  void EndUnlimited3() { EndUnlimited(kBoosters[2]); }

 private:
  struct Booster {
    std::string_view saveKey, endMessage;
    void (UnlimitedProps::*announceEnd)();
    DateTime UnlimitedProps::*end;
    int UnlimitedProps::*tag;
  };
  static const std::array<Booster, 3> kBoosters;

  void EndUnlimited(const Booster& booster) const;

  DateTime _Unlimited1, _Unlimited2, _Unlimited3;
  int _Unlimited1Tag = 0, _Unlimited2Tag = 0, _Unlimited3Tag = 0;
};
