#pragma once

#include "engine/level/EliminateItemData.h"

// A cell and what is attached to its sides. An attachment whose `direction` is `None` is absent.
namespace EliminateModule {

struct EliminateSpwanData {
  std::vector<EliminateItemType> centernTypes;  // Given first, one per spawn, in order.
  EliminateDirection direction = EliminateDirection::None;
  std::vector<EliminateItemType> itemTypes;
  std::vector<int> rates;                  // This and the three lists below have one entry for each of `itemTypes`.
  bool breakTripple = true;                // Never gives one kind three times running.
  std::vector<int> mustExistThresholds;    // The kind comes first while fewer than this are on the board.
  std::vector<int> sameTimeThresholds;     // The most of the kind on the board; 0 or less for no limit.
  std::vector<bool> lessThanTargetCounts;  // Given only while the board holds fewer than the target needs.
  std::vector<EliminateItemType> showSpawnTypes;

  static std::string ToSpawnString(const EliminateSpwanData& spawner, int symbolIndex);
  static EliminateSpwanData ToSpawnData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateSpwanData&) const = default;
};

struct EliminateExitData {
  EliminateDirection direction = EliminateDirection::None;
  std::vector<EliminateItemType> outTypes;

  static std::string ToExitString(const EliminateExitData& exit, int symbolIndex);
  // A list of a single one-digit kind reads back empty.
  static EliminateExitData ToExitData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateExitData&) const = default;
};

struct EliminatePortalData {
  EliminateDirection direction = EliminateDirection::None;
  EliminateDirection outDirection = EliminateDirection::Up;
  int outterGridH = 0;
  int outterGridW = 0;
  bool visible = false;

  static std::string ToPortalString(const EliminatePortalData& portal);
  static EliminatePortalData ToPortalData(std::string_view text);
  bool operator==(const EliminatePortalData&) const = default;
};

// A fence between a cell and its neighbour.
struct EliminateClapBoardData {
  EliminateDirection direction = EliminateDirection::None;
  int gridH = 0;
  int gridW = 0;
  int nextGridH = 0;
  int nextGridW = 0;

  static std::string ToClapboardString(const EliminateClapBoardData& board);
  static EliminateClapBoardData ToClapboardData(std::string_view text);
  bool operator==(const EliminateClapBoardData&) const = default;
};

struct EliminateGridData {
  // The rows, or the columns, of the cells a piece may fall on to; -1 for none.
  struct DirectionNextGrids {
    std::array<int, 3> nexts{-1, -1, -1};
    bool operator==(const DirectionNextGrids&) const = default;
  };

  int wIndex = 0;
  int hIndex = 0;
  std::array<DirectionNextGrids, kSideCount> nextGridsW;  // By gravity direction.
  std::array<DirectionNextGrids, kSideCount> nextGridsH;
  EliminateDirection direction = EliminateDirection::Up;  // Gravity.
  std::vector<EliminateItemData> items;
  std::array<EliminateSpwanData, kSideCount> spawners;  // By side, as are the exits and the fences.
  std::array<EliminateExitData, kSideCount> exits;
  EliminatePortalData portal;
  std::array<EliminateClapBoardData, kSideCount> clapBoards;
  EliminateItemType varyType = EliminateItemType::None;  // The kind that is dyed when it rests here.
  int weight = 0;                                        // Draws missiles.

  static std::string ToGridString(const EliminateGridData& cell, int symbolIndex);
  static EliminateGridData ToGridData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateGridData&) const = default;
};

}  // namespace EliminateModule
