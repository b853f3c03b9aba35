/*
 * Puts a flying copy at a given sorting order, keeping its further sprites at their first distance
 * from the main one and starting its spine clip again if asked.
 */
#include "engine/core/EliminateItemFly.h"

namespace EliminateModule {

REGISTER_COMPONENT(EliminateItemFly);

void EliminateItemFly::SetSortingOrder(int sortingOrder) {
  // Measured once, before an order is written: main 5 and other 7 give 2, so order 100 puts them
  // at 100 and 102.
  if (!std::exchange(hasOffsets_, true)) {
    const int base = baseShowSprite ? baseShowSprite->sortingOrder : 0;
    for (const Renderer* other : otherShowSprites) otherSpriteLayerOffset.push_back(other->sortingOrder - base);
  }
  if (baseShowSprite) baseShowSprite->sortingOrder = sortingOrder;
  for (size_t i = 0; i < otherShowSprites.size(); ++i) {
    otherShowSprites[i]->sortingOrder = sortingOrder + otherSpriteLayerOffset[i];
  }
  if (!baseShowSpine) return;
  baseShowSpine->GetNode()->GetOrAddComponent<SortingGroup>()->sortingOrder = sortingOrder;
  const std::string clip(baseShowSpine->CurrentClip());
  if (baseShowSpinePlay && !clip.empty()) baseShowSpine->SetClip(0, clip, baseShowSpine->loop);
}

}  // namespace EliminateModule
