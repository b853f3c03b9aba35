#pragma once

#include <array>

#include "platform/base/DateTime.h"
#include "platform/base/Fields.h"
#include "shell/foundation/ServiceMgr.h"

// The card of one week.
struct DailyBonusData {
  static constexpr int kDays = 7, kTables = 4;

  DateTime SignInTime;  // Of the last claim.
  int Wheel = 0;        // Which of the reward tables, from 1.
  std::array<bool, kDays> receive{};
  FIELDS(SignInTime, Wheel, receive)

  // Days count from 1.
  int GiftOf(int day) const;
};

// One gift a day for showing up.
class DailyBonusServices : public Service {
 public:
  void Init() override;
  // On a new day it still waits until an advert could double it, or a level has been won.
  bool IsOpen() const;
  // The saved card, or in a later week an empty one on the next table.
  static DailyBonusData CardAt(DateTime now);

 private:
  bool _DailyBonusNum = false;  // A level has been won in this run.
};
