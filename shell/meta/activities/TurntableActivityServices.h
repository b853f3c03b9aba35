#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Fields.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ServiceMgr.h"

// One day of the lucky wheel.
struct TurntableActivityData {
  DateTime updateDateTime;  // 06:00 of the day of the last reset.
  int ADNum = 0;
  DateTime ADTime;  // Advert spins are paused until then.
  int FreeNum = 0;
  int BoxNum = 0;     // Spins towards the next box.
  int BoxReward = 0;  // Boxes paid.
  int popUp = 0;      // 1 once it has introduced itself. The only field that a reset keeps.
  FIELDS(updateDateTime, ADNum, ADTime, FreeNum, BoxNum, BoxReward, popUp)
};

// The lucky wheel: each day one free spin and five for adverts, and a box for every fifth.
class TurntableActivityServices : public Service {
 public:
  static constexpr int kSlots = 8, kAdvertSpins = 5, kSpinsForBox = 5;

  void Init() override;
  // Resets the day if it is over, or else sets a timer for that. Without another call, a run has no second reset.
  void UpdateDateTime();
  // Seconds until the next reset is due.
  float GetNextFreeSpin() const;
  void ResetActivity(DateTime stamp);
  // Whether the player has come far enough.
  static bool IsOpen();

  int GetADNum() const { return _TurntableActivityData.ADNum; }
  DateTime GetADTime() const { return _TurntableActivityData.ADTime; }
  int GetFreeNum() const { return _TurntableActivityData.FreeNum; }
  int GetBoxNum() const { return _TurntableActivityData.BoxNum; }
  int GetBoxReward() const { return _TurntableActivityData.BoxReward; }
  int GetCoinPrice() const;
  // Seconds left of the pause after an advert spin.
  double GetPauseLeft() const;
  bool IsUsedUp() const { return _TurntableActivityData.FreeNum > 0 && _TurntableActivityData.ADNum >= kAdvertSpins; }
  // Slots, and the boxes of a day, count from 1.
  static int SlotGift(int slot);
  static int BoxGift(int box);

  void AddFreeNum();
  void AddADNum();
  void SetADTime(DateTime time);
  void AddBoxNum();
  // The spin is counted first: the first one towards a box is not left to chance.
  int GetRandomID() const;
  // Grants silently. `ReceiveAnimation` shows it once the wheel has stopped, and goes on to `StartBox`.
  void ReceiveGift(int slot) const;
  void ReceiveAnimation(int slot, Handler<> action);
  // Runs `action`, then pays the box if it is full.
  void StartBox(const Handler<>& action);

  bool IsPopUp() const { return _TurntableActivityData.popUp == 0; }
  void PopUp();
  void AddVictoryNum() { ++_VictoryNum; }
  void CleanVictoryNum() { _VictoryNum = 0; }
  // Whether enough new levels were won to remind the player of the free spin.
  bool IsVictoryNum() const;

 private:
  void OnVictory(const Payload& payload);
  void AnnounceSpins();
  void AnnounceEndOfPause();
  void Save() const;

  TurntableActivityData _TurntableActivityData;
  int _VictoryNum = 0;
};
