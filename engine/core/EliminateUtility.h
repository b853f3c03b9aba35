#pragma once

#include <span>
#include <vector>

#include "engine/level/EliminateTypes.h"
#include "platform/render/Camera.h"

namespace EliminateModule {

struct EliminateUtility {
  // Each captures one layer into a screen-sized texture, which is made when there is none: the cells, the tiles of a
  // merged overlay, and the holes of a mask.
  static void CreateGridsMaskTexture(const Camera* baseCamera, const Camera* maskCamera, TexturePtr& maskTexture);
  static void CreateItemMergeTexture(const Camera* baseCamera, const Camera* maskCamera, TexturePtr& mergeTexture);
  static void CreateTutoralMask(const Camera* maskCamera, TexturePtr& tutoralMask);

  static constexpr EliminateDirection OppositeDirection(EliminateDirection direction) {
    // Opposites are neighbours in the enumeration.
    return unsigned(direction) < kSideCount ? EliminateDirection(int(direction) ^ 1) : EliminateDirection::None;
  }

  // The binomial coefficients of a curve through `length` points.
  static std::vector<int> CountPascalTriangle(int length);
  // An empty `pascalTriangle` is worked out here.
  static Vec2 GetBesierPoint(std::span<const int> pascalTriangle, std::span<const Vec2> pathPoints, float rate);
};

}  // namespace EliminateModule
