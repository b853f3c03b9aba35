#include "shell/level/LevelKinds.h"

#include "shell/foundation/ExcelMgr.h"

int LevelKinds::Count() { return std::max(ExcelMgr::GetInstance()->GetCount<Level::Sheet1>(), 0); }

std::optional<LevelBtnEnum> LevelKinds::Find(int level) {
  const auto* row = ExcelMgr::GetInstance()->Get<Level::Sheet1>(level);
  return row ? std::optional(LevelBtnEnum(row->Type)) : std::nullopt;
}

EliminateModule::LevelDifficulty LevelKinds::DifficultyOf(LevelBtnEnum kind) {
  switch (kind) {
    case LevelBtnEnum::Hard: return EliminateModule::LevelDifficulty::Hard;
    case LevelBtnEnum::SuperHard: return EliminateModule::LevelDifficulty::SuperHard;
    default: return EliminateModule::LevelDifficulty::Normal;
  }
}
