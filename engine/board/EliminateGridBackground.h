#pragma once

#include "platform/base/Curve.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {

// The tile under one place of the board: a checkered fill, that place's share of the board's rim, and a flash.
class EliminateGridBackground : public Component {
 public:
  // Which places of the 3 x 3 block around a tile hold a cell.
  enum Neighbor {
    kLowerLeft = 1,
    kBelow = 2,
    kLowerRight = 4,
    kLeft = 8,
    kSelf = 16,
    kRight = 32,
    kUpperLeft = 64,
    kAbove = 128,
    kUpperRight = 256
  };

  Ref<Node> background, fillDark, fillBright, effect, edgeRoot;
  // `background` in quarters, for the tiles of a tutorial's hole.
  Ref<Node> backgroundLeftTop, backgroundRightTop, backgroundLeftBottom, backgroundRightBottom;
  Ref<Node> backgroundLeftTopSmall, backgroundRightTopSmall, backgroundLeftBottomSmall, backgroundRightBottomSmall;
  // Half edges, named by their side and then by their half of it.
  Ref<Node> leftUp, leftDown, rightUp, rightDown, topLeft, topRight, bottomLeft, bottomRight;
  // Concave corners, which are shown in holes, and convex ones.
  Ref<Node> inTopLeft, inTopRight, inBottomLeft, inBottomRight;
  Ref<Node> outTopLeft, outTopRight, outBottomLeft, outBottomRight;
  static constexpr std::string_view effectAnimaName = "show";
  float effectSpeed = 1;
  Gradient effectColors;
  Ref<SpriteRenderer> effectRenderer;  // The flash's, taken at set-up.
  RoutineHandle bgEffectRoutine;       // The flash in progress.
  FIELDS_OF(Component, background, fillDark, fillBright, effect, edgeRoot, leftUp, leftDown, rightUp, rightDown,
            topLeft, topRight, bottomLeft, bottomRight, inTopLeft, inTopRight, inBottomLeft, inBottomRight, outTopLeft,
            outTopRight, outBottomLeft, outBottomRight, effectSpeed, effectColors, backgroundLeftTop,
            backgroundRightTop, backgroundLeftBottom, backgroundRightBottom, backgroundLeftTopSmall,
            backgroundRightTopSmall, backgroundLeftBottomSmall, backgroundRightBottomSmall)

  // Whether a place with these neighbours shows anything at all.
  static bool IsNeeded(int neighbors);

  void InitialGridBackground();
  void ShowPieces(int neighbors, bool isDark);
  // The pieces that the still picture of the board stands in for.
  void HideGridStaticPieces() { SetStaticPiecesShown(false); }
  void ShowGridStaticPieces() { SetStaticPiecesShown(true); }
  void HideAllPieces();
  void ShowGridEffect();

 private:
  void SetStaticPiecesShown(bool shown);
  Routine ShowBackgroundEffect();
};

}  // namespace EliminateModule
