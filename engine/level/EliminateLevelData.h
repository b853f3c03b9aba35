#pragma once

#include "engine/level/EliminatePageData.h"
#include "engine/level/LevelText.h"

// Every reader throws LevelFormatError for a text that breaks the format.
namespace EliminateModule {

// One variant of a level.
struct EliminateLevelData {
  std::vector<EliminatePageData> pages;
  std::vector<EliminateTargetData> targets;
  int countDown = 0;        // Moves.
  std::vector<int> scores;  // Star thresholds; a text holds at least one.
  std::vector<EliminateGenerateData> generateDatas;
  bool preView = true;        // A level of several pages shows them before play.
  std::vector<int> dyeRates;  // One for each of the six colours.
  std::vector<EliminateItemType> missleHitTypes;
  std::vector<int> missleHitWeights;
  bool useDyeRate = false;  // Otherwise dyes follow the rates of the first spawner.
  std::vector<EliminateItemType> magicBottleTargetTypes;
  std::vector<int> magicBottleTargetWeights;
  std::vector<int> missleHitTargetWeights;

  // A level without dye rates is given the writer's default ones.
  static std::string ToLevelString(EliminateLevelData& level);
  static EliminateLevelData ToLevelData(std::string_view text);
  bool operator==(const EliminateLevelData&) const = default;
};

// The root of a level text: the level's variants, and which play of the level gets which.
struct EliminateLevelCoverData {
  std::vector<EliminateLevelData> subLevels;
  std::vector<int> times;  // Play counts,
  std::vector<int> index;  // and the position in `subLevels` that each selects.

  // The position of the variant for a play count; the first variant unless `times` names the count.
  int SubLevelIndexFor(int playCount) const;

  // Empty when there are more than 20 variants.
  static std::string ToCoverString(EliminateLevelCoverData& cover);
  // Nothing for a text of fewer than 10 characters.
  static std::optional<EliminateLevelCoverData> ToCoverData(std::string_view text);
  bool operator==(const EliminateLevelCoverData&) const = default;
};

// Throws LevelFormatError when building or playing the level would index out of range or reach a missing cell.
void ValidateLevel(const EliminateLevelData& level);

}  // namespace EliminateModule
