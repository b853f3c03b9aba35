/*
 * Keeps counts per kind and per pair of props in maps, where a key that was never counted reads as
 * 0. Prop kinds and other kinds live in separate maps, and IsProp decides which one is read.
 */
#include "engine/reactions/EliminateSyntheticCounter.h"

#include <algorithm>

namespace EliminateModule {
namespace {

// Looks up without inserting, so it works on const maps. The key type is deduced from the map
// alone, which lets the pair of references from std::minmax convert to the stored pair.
template <class Key>
int CountOf(const std::map<Key, int>& counts, const std::type_identity_t<Key>& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

void EliminateSyntheticCounter::AddSyntheticCount(EliminateItemType itemType, int count) {
  if (IsProp(itemType)) propCountMap[itemType] += count;
}

void EliminateSyntheticCounter::AddPropGroupTriggerCount(EliminateItemType propType1, EliminateItemType propType2) {
  // Ordering the two kinds first makes both orders raise the same entry.
  ++propGroupTriggerCountMap[std::minmax(propType1, propType2)];
}

void EliminateSyntheticCounter::GetCounts(int& missleCount, int& horizonCount, int& verticalCount, int& bombCount,
                                          int& exchangeCount) const {
  missleCount = GetCount(EliminateItemType::Missle);
  horizonCount = GetCount(EliminateItemType::Horizon);
  verticalCount = GetCount(EliminateItemType::Vertical);
  bombCount = GetCount(EliminateItemType::Bomb);
  exchangeCount = GetCount(EliminateItemType::Exchange);
}

int EliminateSyntheticCounter::GetCount(EliminateItemType itemType) const {
  return CountOf(IsProp(itemType) ? propCountMap : itemDestroyCountMap, itemType);
}

int EliminateSyntheticCounter::GetCount(EliminateItemType propType1, EliminateItemType propType2) const {
  return CountOf(propGroupTriggerCountMap, std::minmax(propType1, propType2));
}

}  // namespace EliminateModule
