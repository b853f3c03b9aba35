/*
 * Covers a set of board cells with background tiles, so that together they form the shape of a
 * hole. For each board position it gathers which of the nine cells around and including it belong
 * to the hole, and that bit set decides whether a tile is needed and which parts it shows. The
 * caller supplies the tiles and keeps ownership of them.
 */
#include "engine/presentation/HoleMask.h"

#include "engine/board/EliminateGridBackground.h"
#include "engine/core/EliminateManager.h"

namespace EliminateModule {
namespace {

using Tile = EliminateGridBackground;

// Bits run row by row from (h - 1, w - 1) as bit 0 to (h + 1, w + 1) as bit 8. The cell itself is
// bit 4, and bit 5 is (h, w + 1).
int NeighborsOf(const CellMask& cells, int h, int w) {
  int neighbors = 0;
  for (int bit = 0; bit < 9; ++bit) {
    const int row = h - 1 + bit / 3, column = w - 1 + bit % 3;
    // Places off the board count as outside the hole, so it gets an edge at the border.
    if (IsOnBoard(row, column) && cells[size_t(row)][size_t(column)]) neighbors |= 1 << bit;
  }
  return neighbors;
}

// A quarter that touches no other cell of the hole takes its small, rounded form.
void ShowQuarters(Tile& tile, int neighbors) {
  const auto show = [neighbors](int touching, Node& full, Node& small) {
    (neighbors & touching ? full : small).SetActive(true);
  };
  // The one-piece background would otherwise fill the corners that the small quarters round off.
  tile.background->SetActive(false);
  // One of the three cells meeting at the corner is enough for the full form, even if it touches
  // only diagonally.
  show(Tile::kLeft | Tile::kUpperLeft | Tile::kAbove, *tile.backgroundLeftTop, *tile.backgroundLeftTopSmall);
  show(Tile::kRight | Tile::kUpperRight | Tile::kAbove, *tile.backgroundRightTop, *tile.backgroundRightTopSmall);
  show(Tile::kLeft | Tile::kLowerLeft | Tile::kBelow, *tile.backgroundLeftBottom, *tile.backgroundLeftBottomSmall);
  show(Tile::kRight | Tile::kLowerRight | Tile::kBelow, *tile.backgroundRightBottom, *tile.backgroundRightBottomSmall);
}

}  // namespace

void LayOutHoleTiles(const CellMask& cells, HoleBody body, EliminateManager& manager,
                     const std::function<EliminateGridBackground*()>& takeTile) {
  for (int h = 0; h < kMaxGridHeight; ++h) {
    for (int w = 0; w < kMaxGridWidth; ++w) {
      const int neighbors = NeighborsOf(cells, h, w);
      if (!Tile::IsNeeded(neighbors)) continue;
      // Tiles are taken only for positions that need one, so the caller creates no spare ones.
      Tile& tile = *takeTile();
      Node& node = *tile.GetNode();
      node.SetPosition(manager.GetGridPosition(h, w));
      node.SetRotation(0);
      // Tiles hang under a canvas, but are as large as cells.
      node.SetLocalScale(Vec3(1.f / node.Parent()->WorldScale(), 1));
      tile.ShowPieces(neighbors, false);
      // A position outside the hole can get a tile too, but has no body to split into quarters.
      if (body == HoleBody::Quarters && (neighbors & Tile::kSelf)) ShowQuarters(tile, neighbors);
    }
  }
}

}  // namespace EliminateModule
