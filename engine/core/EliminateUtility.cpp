/*
 * Captures single layers of a mask camera into screen-sized textures and works out points on a
 * Bezier curve. A texture handle that is already set is drawn into again, so a caller that keeps
 * it pays for one allocation. The curve half is independent of this: a caller can work out the
 * coefficients once and pass them in for each rate.
 */
#include "engine/core/EliminateUtility.h"

#include "engine/core/EliminateConstant.h"
#include "engine/presentation/SmallComponents.h"

namespace EliminateModule {
namespace {

void CaptureLayer(const Camera& camera, std::string_view layer, TexturePtr& texture) {
  if (!texture) texture = Texture::ScreenSized();
  camera.Capture(LayerMask::Named(layer), *texture);
}

}  // namespace

void EliminateUtility::CreateGridsMaskTexture(const Camera*, const Camera* maskCamera, TexturePtr& maskTexture) {
  CaptureLayer(*maskCamera, EliminateConstant::LAYER_GRID, maskTexture);
}

void EliminateUtility::CreateItemMergeTexture(const Camera*, const Camera* maskCamera, TexturePtr& mergeTexture) {
  CaptureLayer(*maskCamera, EliminateConstant::LAYER_HOLE, mergeTexture);
}

void EliminateUtility::CreateTutoralMask(const Camera* maskCamera, TexturePtr& tutoralMask) {
  // The raw capture is local to the call; what the caller gets is a copy drawn through the mask
  // material on the camera's own node.
  TexturePtr holes;
  CaptureLayer(*maskCamera, EliminateConstant::LAYER_HOLE, holes);
  if (!tutoralMask) tutoralMask = Texture::ScreenSized();
  CopyThrough(holes, *tutoralMask, *maskCamera->GetNode()->Require<EliminateMask>()->maskMaterial);
}

std::vector<int> EliminateUtility::CountPascalTriangle(int length) {
  // Starting from all ones saves setting the ends of the row. For length 4 the row goes 1 1 1 1,
  // then 1 2 1 1, then 1 3 3 1.
  std::vector<int> row(size_t(std::max(length, 0)), 1);
  for (size_t last = 1; last + 1 < row.size(); ++last) {
    // Runs from right to left so that `row[k - 1]` still holds the previous row's value when it is
    // added.
    for (size_t k = last; k > 0; --k) row[k] += row[k - 1];
  }
  return row;
}

Vec2 EliminateUtility::GetBesierPoint(std::span<const int> pascalTriangle, std::span<const Vec2> pathPoints,
                                      float rate) {
  const size_t count = pathPoints.size();
  // Recurses once at most, since the new row has exactly `count` coefficients. A longer row is
  // used as given, so it must belong to this number of points.
  if (pascalTriangle.size() < count) return GetBesierPoint(CountPascalTriangle(int(count)), pathPoints, rate);
  Vec2 point{};
  for (size_t i = 0; i < count; ++i) {
    // `std::pow(0, 0)` is 1, so rate 0 gives the first point and rate 1 the last. Without points
    // the result is the zero vector.
    point +=
        pathPoints[i] * float(pascalTriangle[i]) * std::pow(rate, float(i)) * std::pow(1 - rate, float(count - 1 - i));
  }
  return point;
}

}  // namespace EliminateModule
