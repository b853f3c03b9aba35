#pragma once

#include "engine/board/GridTable.h"
#include "engine/rules/EliminateDynamicStrategy.h"

namespace EliminateModule {

class EliminateItem;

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

 private:
  struct PropState {
    int count = 0, interCount = 0;
    int notGenerateStep = 0;
  };

  std::array<PropState, 5> props_;  // In the order of the kinds, from `Missle`.
  int matchCount = 0;
  int roundExecuteState = 0;
  std::string segmentName;  // Empty under no segment.
};

}  // namespace EliminateModule
