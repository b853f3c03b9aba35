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
  // How far each further sprite lies above the main one, as the copy was first found.
  std::vector<int> otherSpriteLayerOffset;

  void SetSortingOrder(int sortingOrder);

 private:
  bool hasOffsets_ = false;
};

}  // namespace EliminateModule
