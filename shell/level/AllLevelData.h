#pragma once

#include <map>

#include "platform/base/Fields.h"
#include "shell/foundation/ServiceMgr.h"

// The player's progress on one level.
struct LevelData {
  // The values of `Type`. Locked records are never saved: the map makes them up for levels without a record.
  static constexpr int kWon = 0, kUnlocked = 1, kLocked = 2;

  int Score = 0;  // The best so far, like `Star`.
  int Star = 0;
  int EnterNum = 0;
  int WinNum = 0;
  int Steps = 0;  // Extra moves, added at every entry.
  int Type = kLocked;
  FIELDS(Score, Star, EnterNum, WinNum, Steps, Type)
  static constexpr std::string_view kCounts[] = {"Score", "Star", "EnterNum", "WinNum", "Steps"};
};

// One record for each unlocked level, from 1 without gaps. It loads itself on first use and saves at every change.
class AllLevelData : public Service {
 public:
  const std::map<int, LevelData>& LevelDic() { return Loaded(); }
  // The highest level unlocked.
  int CurrentMaxLevel() { return int(Loaded().size()); }
  // A copy, to be handed back to `SetLevel` after a change. Nothing for a locked level.
  std::optional<LevelData> GetLevelDic(int num);
  void SetLevel(int num, const LevelData& levelData);
  void RmoveLevel(int num);

  // Of the records in memory, leaving out coin levels.
  int GetTotalStars() const;
  int GetSteps(int num) { return GetLevelDic(num).value_or(LevelData()).Steps; }
  // Only for a level that has none yet.
  void SetSteps(int num, int steps);

  void Reload();
  // Forgets the records in memory; the save stays.
  void ClearAll() { _LevelDic.clear(); }

 private:
  std::map<int, LevelData>& Loaded();
  void Save() const;

  std::map<int, LevelData> _LevelDic;
};

// The highest level the player has unlocked, which the map, the offers, the activities and the trackers go by.
inline int PlayerLevel() { return ServiceMgr::Get<AllLevelData>()->CurrentMaxLevel(); }
