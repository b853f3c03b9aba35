#pragma once

#include <set>

#include "engine/level/EliminateGridData.h"

namespace EliminateModule {

struct EliminateTargetData {
  EliminateItemType targetType = EliminateItemType::None;
  int Count = 0;

  static std::string ToTargetString(const EliminateTargetData& target, int symbolIndex);
  static EliminateTargetData ToTargetData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateTargetData&) const = default;
};

// The kinds that take the place of a page's `Random` pieces.
struct EliminateRandomItemData {
  std::vector<EliminateItemType> randomTypes;
  std::vector<int> randomRates;

  // A weighted pick that avoids `freezedTypes` unless they are all there is. `None` when there are no kinds.
  EliminateItemType GetRandomType(const std::set<EliminateItemType>& freezedTypes) const;

  static std::string ToRandomItemString(const EliminateRandomItemData& rule, int symbolIndex);
  static EliminateRandomItemData ToRandomItemData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateRandomItemData&) const = default;
};

// One row of wind: a direction for each column.
struct EliminateWaveWidth {
  std::vector<EliminateDirection> W;

  static std::string ToWaveWidthString(const EliminateWaveWidth& row);
  static EliminateWaveWidth ToWaveWidthData(std::string_view text);
  bool operator==(const EliminateWaveWidth&) const = default;
};

struct EliminateWindData {
  bool existWind = false;
  bool isJustShow = false;
  float timeInterval = 0;              // Seconds between the wind's changes.
  std::vector<EliminateWaveWidth> H0;  // From row 0 upward.

  static std::string ToWindString(const EliminateWindData& wind, int symbolIndex);
  static EliminateWindData ToWindData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateWindData&) const = default;
};

struct EliminateTutoralData {
  // One step of a tutorial.
  struct TutoralWave {
    std::vector<int> interactGridsH;  // The cells the player must touch.
    std::vector<int> interactGridsW;
    std::vector<int> showGridsH;
    std::vector<int> showGridsW;
    std::string info;
    bool isInOrder = false;
    bool enableTap = false;
    int infoW = 0;  // The cell the text is placed at.
    int infoH = 0;
    PropType uiProp = PropType::None;
    int target = -1;  // The HUD element the arrow points at; -1 for none.
    std::vector<int> missleGridH;
    std::vector<int> missleGridW;

    bool operator==(const TutoralWave&) const = default;
  };

  std::vector<TutoralWave> waves;

  static std::string ToTutoralString(const EliminateTutoralData& tutorial, int symbolIndex);
  static EliminateTutoralData ToTutoralData(std::string_view text, int symbolIndex);
  bool operator==(const EliminateTutoralData&) const = default;
};

// One screen of a level.
struct EliminatePageData {
  int width = 0;
  int height = 0;
  std::vector<EliminateGridData> grids;
  std::vector<EliminateItemData> itemControllers;
  EliminateWindData wind;
  EliminateRandomItemData randomItem;
  EliminateTutoralData tutoralData;
  std::vector<EliminateTargetData> targets;
  int connectToPrePage = 0;                                   // 1 when pieces are carried over from the page before.
  EliminateDirection moveDirection = EliminateDirection::Up;  // The way the finished page slides out.

  static std::string ToPageString(const EliminatePageData& page, int symbolIndex);
  static EliminatePageData ToPageData(std::string_view text, int symbolIndex);
  bool operator==(const EliminatePageData&) const = default;
};

}  // namespace EliminateModule
