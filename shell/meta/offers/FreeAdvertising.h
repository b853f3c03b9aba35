#pragma once

#include "shell/meta/offers/Offers.h"

enum class FreeAdvertisingEnum { Normal, Start };

struct FreeAdvertisingData {
  FreeAdvertisingEnum freeAdvertisingEnum = FreeAdvertisingEnum::Normal;
  // The adverts rewarded today, and when today's count began.
  int RewardNum = 0;
  DateTime StratDateTime;
  FIELDS(freeAdvertisingEnum, RewardNum, StratDateTime)
};

// Five gifts a day for five adverts, and a bonus with the fifth.
class FreeAdvertisingServices : public Service {
 public:
  static constexpr int kRewardsPerDay = 5;

  void Init() override;

  // Whether the offer is due to start.
  bool IsTurnOn() const;
  void Open();
  // Begins a new day's count if one is due, and waits for the next midnight.
  void TurnOn();
  void AddRewardNum();

  FreeAdvertisingEnum GetFreeAdvertisingEnum() const { return _FreeAdvertisingData.freeAdvertisingEnum; }
  int GetRewardNum() const { return _FreeAdvertisingData.RewardNum; }
  DateTime GetStratDateTime() const { return _FreeAdvertisingData.StratDateTime; }

 private:
  void OnMidnight();
  void Save() const;

  FreeAdvertisingData _FreeAdvertisingData;
  Offers::Timer midnight_;
};

class FreeAdvertisingEntrance : public CountdownEntrance {
  void OnCreate() override;
  // Until the next midnight, while today's gifts last.
  std::optional<TimeSpan> TimeLeft() const override;
  void OpenForm() const override;
};

// Gives one gift, and closes.
class FreeAdvertisingUIForm : public BaseUIForm {
 public:
  // `_scheduleBox` is the bonus, which a tap previews.
  Ref<Node> _Close, _ADBtn, _scheduleBox;
  // For each advert of the day, a segment of the bar and its number.
  std::vector<Ref<Node>> _Bar;
  std::vector<Ref<Text>> _scheduleNum;
  Ref<Language> _Lauguage;
  Ref<Text> _TotalCoinText;
  FIELDS_OF(BaseUIForm, _Close, _ADBtn, _Bar, _Lauguage, _TotalCoinText, _scheduleNum, _scheduleBox)

  void Init();
  void Bar(int num);
  void Reward();
  void OnClose() override { Offers::CloseAndContinue(*this); }

 private:
  void WatchAdvert();
  bool IsDayComplete() const { return _RewardNum >= FreeAdvertisingServices::kRewardsPerDay; }

  // The form's own count, and the day it belongs to: it goes on past midnight.
  int _RewardNum = 0;
  DateTime dateTime;
};
