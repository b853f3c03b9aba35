// Apart from its record, because the level compiler links the records and has no world to draw random numbers from.

#include <algorithm>
#include <limits>

#include "engine/level/EliminatePageData.h"
#include "platform/scene/Time.h"

namespace EliminateModule {

EliminateItemType EliminateRandomItemData::GetRandomType(const std::set<EliminateItemType>& freezedTypes) const {
  if (randomTypes.empty()) return EliminateItemType::None;
  std::vector<size_t> allowed;
  int64_t total = 0;
  for (size_t i = 0; i < randomRates.size(); ++i) {
    if (freezedTypes.contains(randomTypes.at(i))) continue;
    allowed.push_back(i);
    total += randomRates[i];
  }
  // The draw includes the total, which gives the first allowed kind one chance more than its rate.
  const int draw = Random::Range(0, int(std::clamp<int64_t>(total + 1, 0, std::numeric_limits<int>::max())));
  int64_t reached = 0;
  for (size_t i : allowed) {
    reached += randomRates[i];
    if (reached >= draw) return randomTypes[i];
  }
  return randomTypes[allowed.empty() ? 0 : allowed.front()];
}

}  // namespace EliminateModule
