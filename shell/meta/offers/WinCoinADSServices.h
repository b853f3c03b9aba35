#pragma once

#include "shell/meta/offers/Offers.h"

struct WinCoinADSData {
  // Bonuses granted since the last reset, and when that was.
  int num = 0;
  DateTime dateTime;
  FIELDS(num, dateTime)
};

// The bonus for an advert after a win. Its count is reset only by a midnight that passes while the game runs.
class WinCoinADSServices : public Service {
 public:
  void Init() override;

  // Whether a bonus may be offered: until the count has passed the daily limit.
  bool IsShow() const;
  // One of the bonus gifts, by weight.
  int RewardsID() const;
  // `action` runs once the gift has been shown.
  void EarnRewards(int reward, Handler<> action);
  void AddNum();

 private:
  void OnMidnight();

  WinCoinADSData _WinCoinADSData;
  Offers::Timer midnight_;
};
