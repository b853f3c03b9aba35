/*
 * Keeps the cells by place and, beside them, a flat list of those present for iteration.
 */
#include "engine/board/GridTable.h"

#include <fmt/format.h>

#include <stdexcept>

namespace EliminateModule {

EliminateGrid& GridTable::Require(int h, int w) const {
  EliminateGrid* cell = At(h, w);
  if (!cell) throw std::out_of_range(fmt::format("there is no cell at [{},{}]", h, w));
  return *cell;
}

void GridTable::Set(int h, int w, EliminateGrid* cell) {
  if (!IsOnBoard(h, w)) throw std::out_of_range(fmt::format("[{},{}] is off the board", h, w));
  cells_[h][w] = cell;
  // Rebuilt whole, so a replaced cell drops out. A `Set` during iteration invalidates the
  // iterators.
  inOrder_.clear();
  for (const auto& row : cells_) {
    for (EliminateGrid* held : row) {
      if (held) inOrder_.push_back(held);
    }
  }
}

}  // namespace EliminateModule
