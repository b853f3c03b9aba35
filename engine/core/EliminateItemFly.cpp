#include "engine/core/EliminateItemFly.h"

namespace EliminateModule {

REGISTER_COMPONENT(EliminateItemFly);

void EliminateItemFly::SetSortingOrder(int sortingOrder) {
  if (baseShowSprite) {
    const int change = sortingOrder - std::exchange(baseShowSprite->sortingOrder, sortingOrder);
    for (Renderer* other : otherShowSprites) other->sortingOrder += change;
  }
  if (!baseShowSpine) return;
  baseShowSpine->GetNode()->GetOrAddComponent<SortingGroup>()->sortingOrder = sortingOrder;
  const std::string clip(baseShowSpine->CurrentClip());
  if (baseShowSpinePlay && !clip.empty()) baseShowSpine->SetClip(0, clip, baseShowSpine->loop);
}

}  // namespace EliminateModule
