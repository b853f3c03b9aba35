#pragma once

#include "platform/animation/Skeleton.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {

// On a flying copy: gives all its parts one place among the other things in flight.
class EliminateItemFly : public Component {
 public:
  Ref<Renderer> baseShowSprite;
  Ref<Skeleton> baseShowSpine;
  bool baseShowSpinePlay = true;  // Its clip starts over with each flight.
  std::vector<Ref<Renderer>> otherShowSprites;
  FIELDS_OF(Component, baseShowSprite, baseShowSpine, baseShowSpinePlay, otherShowSprites)

  void SetSortingOrder(int sortingOrder);
};

}  // namespace EliminateModule
