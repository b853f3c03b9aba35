#pragma once

#include <array>
#include <vector>

#include "engine/level/EliminateTypes.h"
#include "platform/base/Math.h"

namespace EliminateModule {

class EliminateGrid;

// The cells of one page by row and column. It is always as large as the board, and lives as long as the cells do.
class GridTable {
 public:
  // Null in a hole and off the board.
  EliminateGrid* At(int h, int w) const { return IsOnBoard(h, w) ? cells_[h][w] : nullptr; }
  EliminateGrid* At(GridPosition at) const { return At(at.h, at.w); }
  // Throws where `At` answers null.
  EliminateGrid& Require(int h, int w) const;
  EliminateGrid& Require(GridPosition at) const { return Require(at.h, at.w); }
  void Set(int h, int w, EliminateGrid* cell);

  // The cells that exist, from the bottom row up and from the left within a row.
  auto begin() const { return inOrder_.begin(); }
  auto end() const { return inOrder_.end(); }

 private:
  EliminateGrid* cells_[kMaxGridHeight][kMaxGridWidth]{};
  std::vector<EliminateGrid*> inOrder_;
};

// A distance in cells as one in the world.
inline Vec3 CellOffset(GridPosition cells) { return Vec3(cells.w, cells.h, 0) * kGridSideSize; }

// One value for each place of the board, as [row][column].
template <class T>
using BoardMap = std::array<std::array<T, kMaxGridWidth>, kMaxGridHeight>;

// The same with a border of one place all round: cell (h, w) is at [h + 1][w + 1].
template <class T>
using PaddedMap = std::array<std::array<T, kMaxGridWidth + 2>, kMaxGridHeight + 2>;

}  // namespace EliminateModule
