/*
 * Draws the static tile under one place of the board from a bit mask of its 3 x 3 neighbourhood,
 * and plays a flash over it. The tile is treated as four quarters, each of which picks at most one
 * piece of rim: cells show edges and convex corners, holes show concave ones.
 * InitialGridBackground has to run before ShowGridEffect, because the flash uses the renderer
 * taken there.
 */
#include "engine/board/EliminateGridBackground.h"

#include <algorithm>

namespace EliminateModule {
namespace {

using Tile = EliminateGridBackground;
using Piece = Ref<Node> Tile::*;

// One quarter of a tile: the three neighbours that touch it, and the pieces of rim that it may show.
struct Quarter {
  int beside, beyond, diagonal;
  Piece outerCorner, innerCorner, edgeAlongRow, edgeAlongColumn;

  bool IsInnerCorner(int neighbors) const {
    return !(neighbors & Tile::kSelf) && (neighbors & beside) && (neighbors & beyond);
  }

  // Null when the rim does not cross this quarter.
  Piece RimPiece(int neighbors) const {
    if (!(neighbors & Tile::kSelf)) return IsInnerCorner(neighbors) ? innerCorner : nullptr;
    // With just a left neighbour, 16 + 8 = 24, the upper left quarter sees 8 and shows topLeft,
    // while the upper right one sees 0 and shows outTopRight. Other combinations give null, since
    // the rim is then absent or drawn by a hole's concave corner.
    const int touching = neighbors & (beside | beyond | diagonal);
    if (touching == 0) return outerCorner;
    if (touching == beside) return edgeAlongRow;
    return touching == beyond ? edgeAlongColumn : nullptr;
  }
};

constexpr Quarter kQuarters[] = {
    {Tile::kLeft, Tile::kAbove, Tile::kUpperLeft, &Tile::outTopLeft, &Tile::inTopLeft, &Tile::topLeft, &Tile::leftUp},
    {Tile::kRight, Tile::kAbove, Tile::kUpperRight, &Tile::outTopRight, &Tile::inTopRight, &Tile::topRight,
     &Tile::rightUp},
    {Tile::kLeft, Tile::kBelow, Tile::kLowerLeft, &Tile::outBottomLeft, &Tile::inBottomLeft, &Tile::bottomLeft,
     &Tile::leftDown},
    {Tile::kRight, Tile::kBelow, Tile::kLowerRight, &Tile::outBottomRight, &Tile::inBottomRight, &Tile::bottomRight,
     &Tile::rightDown},
};

void HideOnePieces(Node* piece) {
  if (piece) piece->SetActive(false);
}

}  // namespace

REGISTER_COMPONENT(EliminateGridBackground);

bool EliminateGridBackground::IsNeeded(int neighbors) {
  // A hole with cells to its left and above, 8 + 128, needs a tile for the concave corner; one
  // with cells to its left and right, 8 + 32, does not.
  return (neighbors & kSelf) || std::any_of(std::begin(kQuarters), std::end(kQuarters),
                                            [=](const Quarter& quarter) { return quarter.IsInnerCorner(neighbors); });
}

void EliminateGridBackground::InitialGridBackground() {
  effectRenderer = effect->Require<SpriteRenderer>();
  effectRenderer->SetEnabled(false);
}

// Switches pieces on and none off, so a tile that is used again keeps its old pieces unless they
// are hidden first.
void EliminateGridBackground::ShowPieces(int neighbors, bool isDark) {
  if (neighbors & kSelf) {
    (isDark ? fillDark : fillBright)->SetActive(true);
    background->SetActive(true);
  }
  for (const Quarter& quarter : kQuarters) {
    if (const Piece piece = quarter.RimPiece(neighbors)) (this->*piece)->SetActive(true);
  }
}

void EliminateGridBackground::SetStaticPiecesShown(bool shown) {
  edgeRoot->SetActive(shown);
  // Toggles the renderers and not the nodes, so that the choice between dark and bright fill
  // survives.
  for (Node* piece : {fillDark, fillBright, background}) piece->Require<SpriteRenderer>()->SetEnabled(shown);
}

void EliminateGridBackground::HideAllPieces() {
  for (Node* piece : {background, fillDark, fillBright, effect, edgeRoot}) HideOnePieces(piece);
  for (const Quarter& quarter : kQuarters) {
    for (Piece piece : {quarter.outerCorner, quarter.innerCorner, quarter.edgeAlongRow, quarter.edgeAlongColumn}) {
      HideOnePieces(this->*piece);
    }
  }
}

void EliminateGridBackground::ShowGridEffect() {
  // Two flashes at once would both write the colour, and the first to end would hide the other.
  bgEffectRoutine.Stop();
  bgEffectRoutine = StartRoutine(ShowBackgroundEffect());
}

Routine EliminateGridBackground::ShowBackgroundEffect() {
  effectRenderer->SetEnabled(true);
  // A larger effectSpeed makes the flash shorter; it must be above 0 for the loop to end.
  for (float rate = 0; rate < 1; rate += Time::Delta() * effectSpeed) {
    effectRenderer->color = effectColors.Evaluate(rate);
    co_await NextFrame();
  }
  effectRenderer->color = effectColors.Evaluate(1);
  effectRenderer->SetEnabled(false);
  co_await NextFrame();
}

}  // namespace EliminateModule
