/*
 * Looks up a level's row in the Level sheet and maps its type to the engine's difficulty.
 */
#include "shell/level/LevelKinds.h"

#include "shell/foundation/ExcelMgr.h"

// Never negative, since callers may convert it to unsigned.
int LevelKinds::Count() { return std::max(ExcelMgr::GetInstance()->GetCount<Level::Sheet1>(), 0); }

std::optional<LevelBtnEnum> LevelKinds::Find(int level) {
  const auto* row = ExcelMgr::GetInstance()->Get<Level::Sheet1>(level);
  return row ? std::optional(LevelBtnEnum(row->Type)) : std::nullopt;
}

std::optional<EliminateModule::LevelDifficulty> LevelKinds::FindDifficulty(LevelBtnEnum kind) {
  switch (kind) {
    case LevelBtnEnum::Normal:
    case LevelBtnEnum::GoldLevels: return EliminateModule::LevelDifficulty::Normal;
    case LevelBtnEnum::Hard: return EliminateModule::LevelDifficulty::Hard;
    case LevelBtnEnum::SuperHard: return EliminateModule::LevelDifficulty::SuperHard;
  }
  // Reached when the sheet holds a number without an enumerator, as `Find` casts it unchecked.
  return std::nullopt;
}
