#pragma once

#include <vector>

#include "engine/level/EliminateTypes.h"
#include "platform/base/Ref.h"

// The records that the rules hand to those who play them out.
namespace EliminateModule {

class EliminateGrid;
class EliminateItem;

enum class EliminateReactType {
  none,
  synthetic,  // A match.
  targetFly,
  missle,
  trippleMissle,
  horizon,
  vertical,
  cross,
  horizonMissle,
  verticalMissle,
  bomb,
  bigBomb,
  bombMissle,
  lineBomb,
  exchangeBall,
  ruinBall,
  missleBall,
  lineBall,
  bombBall
};

struct EliminateReactInfo {
  EliminateReactType reactType = EliminateReactType::none;
  // The prop that a match makes, and where it is born.
  EliminateItemType syntheticType = EliminateItemType::None;
  Ref<EliminateGrid> syntheticGrid;
  std::vector<Ref<EliminateItem>> matchItems;
  // The prop that fires, and the second one of a pair.
  Ref<EliminateItem> propItem, mixItem;
  // What a colour ball acts on.
  EliminateItemType exchangeType = EliminateItemType::None;
};

// A suggested move. One that is a tap has neither of the two cells.
struct EliminateHintInfo {
  bool isMatch = false;
  Ref<EliminateGrid> switchFromGrid, switchToGrid;
  std::vector<Ref<EliminateGrid>> otherGrids;
};

// One piece's way in a shuffle. A piece made for it comes from no cell, and one left over goes to none.
struct EliminateRefreshInfo {
  Ref<EliminateGrid> fromG, toG;
  Ref<EliminateItem> item;
};

}  // namespace EliminateModule
