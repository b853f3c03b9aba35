#pragma once

#include "engine/board/GridTable.h"
#include "engine/rules/EliminateDynamicStrategy.h"

namespace EliminateModule {

class EliminateItem;

// How far the props that a segment wanted were planned, at best, over the moves that it led.
struct EliminateStrategyGeneratePropInforItem {
  int state = 0;
  std::string strategyName;
};

// What the dynamic difficulty wants of the current move, and how long each prop has not been made.
class DynamicStrategyGeneratePropInfor {
 public:
  using PropSegment = EliminateDynamicStrategy::PropSegment;

  void Initialize() { *this = {}; }
  // Begins a move, under a segment or (null) under none.
  void ResetInfor(const PropSegment* segment);
  bool IsEnoughStepNotGenerateProp(const PropSegment& segment) const;
  void ChangePropCount(EliminateItemType propType, int count);
  int GetPropCount(EliminateItemType propType) const;
  void ChangeMatchCount() { --matchCount; }
  const std::string& GetSegmentName() const { return segmentName; }
  void GetRoundExecuteState(int& state, std::string& strategyName) const;
  // How far the wanted props could be planned. Nothing is ever planned.
  int Rehearsal() const { return 0; }
  static void ClearDestroyedItemID(const EliminateItem* destroyedItem, const GridTable& grids);
  static int FloatToInt(float value);

  // A segment leads this move.
  bool enable = false;
  // What the move still wants of each prop, and of plain matches; the "inter" counts are for the player's own move.
  int exchangeCount = 0, bombCount = 0, horizonCount = 0, verticalCount = 0, missileCount = 0, matchCount = 0;
  int interExchangeCount = 0, interBombCount = 0, interHorizonCount = 0, interVerticalCount = 0, interMissileCount = 0,
      interMatchCount = 0;
  // The moves since each prop was last made.
  int exchangeNotGenerateStep = 0, bombNotGenerateStep = 0, horizonNotGenerateStep = 0, verticalNotGenerateStep = 0,
      missleNotGenerateStep = 0;

 private:
  std::string segmentName;  // Empty under no segment.
  int roundExecuteState = 0;
};

}  // namespace EliminateModule
