#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "shell/foundation/ServiceMgr.h"
#include "shell/foundation/Sheets.h"

enum class EndlessTreasureItemDataEnum { None, Open };
// The `Type` of a treasure row.
enum class EndlessTreasureType { Free = 1, Advert, Bought };

struct EndlessTreasureData {
  int id = 0;  // An EndlessTreasure row.
  FIELDS(id)
};

// One period of the treasure.
struct EndlessTreasureItemData {
  // By chain, the unclaimed items in the order of claiming.
  std::map<int, std::vector<EndlessTreasureData>> dic;
  DateTime startDataTime, endDataTime, popUpTime;
  int ADNum = 0;  // Watched towards the current advert item.
  EndlessTreasureItemDataEnum endlessTreasureItemDataEnum = EndlessTreasureItemDataEnum::None;
  FIELDS(dic, startDataTime, endDataTime, popUpTime, ADNum, endlessTreasureItemDataEnum)
};

// A chain of gifts, claimed in order, that is open during two windows of each week. Line 1 has one chain and line 2
// two; only a saved period can still be on line 2.
class EndlessTreasureServices : public Service {
 public:
  // Closes a period that is over and opens one that is due.
  void Init() override;
  // The last second of the week before, from which windows and unlock moments are counted.
  static DateTime MondayBeforeDawn(DateTime time);
  // Null, and logged, for an unknown row.
  static const EndlessTreasure::Sheet1* Row(int id);
  void Filling(int line, int window);

  // Whether `Init` would open a period now.
  bool IsOpenActivity() const { return !IsRunning() && CurrentWindow(); }
  bool OpenActivity() const;
  // Whether the player has come far enough.
  bool IsOpen() const;
  // True when nothing remains.
  bool IsRemainingRewards() const;
  // Whether a free item is next.
  bool RedDotg() const;
  TimeSpan RemainingTime() const;
  DateTime GetEndDateTime() const { return _EndlessTreasureItemData.endDataTime; }
  int GetLine() const { return _Line; }

  const std::vector<EndlessTreasureData>& GetEndlessTreasureDataList(int chain) const;
  // The gift of the chain's first item, or 0.
  int GetRewardID(int chain) const;
  int GetAD() const { return _EndlessTreasureItemData.ADNum; }
  void AddAD();
  // Grants the gift. The chain moves up only while the period that ends at `periodEnd` is still the current one.
  int ReceiveRaward(int chain, DateTime periodEnd, int giftId);

  // Whether it has not yet popped up today.
  bool IsPopUp() const;
  void SetPopUpTime(DateTime time);
  void ShowUIFrom();
  // Every treasure form calls this when it has closed.
  void HideUIFrom();

 private:
  bool IsRunning() const {
    return _EndlessTreasureItemData.endlessTreasureItemDataEnum == EndlessTreasureItemDataEnum::Open;
  }
  static std::optional<int> CurrentWindow();
  const EndlessTreasure::Sheet1* FirstRow(int chain) const;
  void EndPeriod();
  void Save() const;

  EndlessTreasureItemData _EndlessTreasureItemData;
  int _Line = 1;
  int endTimer_ = 0;
  // A period that runs out under the player's eyes lasts until the form closes, which then runs `_Action`.
  bool _OpenUIForm = false;
  Handler<> _Action;
};
