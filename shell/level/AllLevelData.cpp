/*
 * Keeps the player's record of each level in `_LevelDic`; `SetLevel` and `RmoveLevel` save the
 * whole map. Access by number goes through `Loaded`, which reads the saved map when the one in
 * memory is empty and starts a new player with level 1 unlocked.
 */
#include "shell/level/AllLevelData.h"

#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/TemporaryData.h"

std::map<int, LevelData>& AllLevelData::Loaded() {
  if (_LevelDic.empty()) Reload();
  if (_LevelDic.empty()) {
    _LevelDic[1].Type = LevelData::kUnlocked;
    Save();
  }
  return _LevelDic;
}

void AllLevelData::Reload() {
  _LevelDic = DataMgr::GetObjectData<std::map<int, LevelData>>(ProConst::ALL_LEVEL_DATA, {});
}

void AllLevelData::Save() const { DataMgr::SaveObjectData(ProConst::ALL_LEVEL_DATA, _LevelDic); }

std::optional<LevelData> AllLevelData::GetLevelDic(int num) {
  return Loaded().contains(num) ? std::optional(_LevelDic.at(num)) : std::nullopt;
}

void AllLevelData::SetLevel(int num, const LevelData& levelData) {
  Loaded()[num] = levelData;
  Save();
}

void AllLevelData::RmoveLevel(int num) {
  Loaded().erase(num);
  Save();
}

int AllLevelData::GetTotalStars() const {
  int stars = 0;
  for (const auto& [num, level] : _LevelDic) {
    // Levels that the sheet lacks and gold levels add no stars.
    const auto* row = ExcelMgr::GetInstance()->Get<Level::Sheet1>(num);
    if (row && LevelBtnEnum(row->Type) != LevelBtnEnum::GoldLevels) stars += level.Star;
  }
  return stars;
}

void AllLevelData::SetSteps(int num, int steps) {
  std::optional<LevelData> level = GetLevelDic(num);
  // Steps are written once: after 20, a call with 18 changes nothing.
  if (!level || level->Steps != 0) return;
  level->Steps = steps;
  SetLevel(num, *level);
}
