#pragma once

#include <string>
#include <vector>

#include "engine/level/EliminateTypes.h"

namespace EliminateModule {

// The colours of an ice cream's scoops or a bulb's lamps when the level gives none.
inline constexpr int kIcecreamDefaultState = 541147266;

// What a collector asks for and how many cells it covers.
struct EliminateCollectData {
  EliminateItemType collectType = EliminateItemType::None;
  int count = 1;
  int width = 2;
  int height = 2;

  static std::string ToCollectString(const EliminateCollectData& collect, int symbolIndex);
  static EliminateCollectData ToCollectData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateCollectData&) const = default;
};

// One piece, or the controller of a multi-cell piece.
struct EliminateItemData {
  bool isRandomItem = false;
  EliminateItemType itemType = EliminateItemType::Match1;
  int gridH = 0;
  int gridW = 0;
  bool isFilthy = false;
  EliminateItemType controllerType = EliminateItemType::None;  // The kind a controller hands to its listeners.
  std::vector<EliminateItemData> itemListeners;
  std::vector<EliminateItemData> tails;
  std::vector<int> pathH;  // The cells of a train's track, a conveyor belt or a phonograph's line.
  std::vector<int> pathW;
  EliminateCollectData collectData;
  std::array<int, 6> slotRates{};  // Weights of a slot machine's results.
  int lifeCount = -1;              // Above 0, it replaces the template's lives, or is a candy stripe's length.
  int typeState = kIcecreamDefaultState;

  static std::string ToItemString(const EliminateItemData& item, int symbolIndex);
  static EliminateItemData ToItemData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateItemData&) const = default;
};

// What is put on the board when a piece of `destroyType` dies.
struct EliminateGenerateData {
  EliminateItemType destroyType = EliminateItemType::None;
  std::vector<EliminateItemType> samePlaceTypes;
  std::vector<int> samePlaceRates;
  std::vector<EliminateItemType> mustTypes;
  int mayCount = 0;
  std::vector<EliminateItemType> mayTypes;
  std::vector<int> mayRates;

  static std::string ToGenerateString(const EliminateGenerateData& rule, int symbolIndex);
  static EliminateGenerateData ToGenerateData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateGenerateData&) const = default;
};

}  // namespace EliminateModule
