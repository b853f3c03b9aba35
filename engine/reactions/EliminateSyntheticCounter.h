#pragma once

#include <map>
#include <utility>

#include "engine/level/EliminateTypes.h"

namespace EliminateModule {

// One level's statistics: the props that appeared, the pieces destroyed and the pairs of props fired.
class EliminateSyntheticCounter {
 public:
  void ResetCounts() { *this = {}; }
  // Only props are counted.
  void AddSyntheticCount(EliminateItemType itemType, int count);
  void AddItemDestroyCount(EliminateItemType itemType, int count) { itemDestroyCountMap[itemType] += count; }
  void AddPropGroupTriggerCount(EliminateItemType propType1, EliminateItemType propType2);

  void GetCounts(int& missleCount, int& horizonCount, int& verticalCount, int& bombCount, int& exchangeCount) const;
  // How many of a prop appeared, or how many of any other kind were destroyed.
  int GetCount(EliminateItemType itemType) const;
  // How often the pair was fired, in either order.
  int GetCount(EliminateItemType propType1, EliminateItemType propType2) const;

 private:
  std::map<EliminateItemType, int> propCountMap, itemDestroyCountMap;
  // A pair is kept once, under its kinds in order, and so is found in either order.
  std::map<std::pair<EliminateItemType, EliminateItemType>, int> propGroupTriggerCountMap;
};

}  // namespace EliminateModule
