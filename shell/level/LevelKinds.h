#pragma once

#include <optional>

#include "engine/core/EliminateEnums.h"
#include "shell/foundation/TemporaryData.h"

// What the Level sheet says about the levels.
namespace LevelKinds {

int Count();
// Nothing beyond the last level.
std::optional<LevelBtnEnum> Find(int level);
inline LevelBtnEnum Of(int level) { return Find(level).value_or(LevelBtnEnum::Normal); }
// A coin level plays and looks like a normal one. Nothing for a kind the game does not know.
std::optional<EliminateModule::LevelDifficulty> FindDifficulty(LevelBtnEnum kind);
inline EliminateModule::LevelDifficulty DifficultyOf(LevelBtnEnum kind) {
  return FindDifficulty(kind).value_or(EliminateModule::LevelDifficulty::Normal);
}

}  // namespace LevelKinds
