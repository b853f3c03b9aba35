#pragma once

#include <vector>

#include "engine/board/GridTable.h"

namespace EliminateModule {

// Spreads the props of bonus time over the board: it counts, for each cell that may take one, the blasts of the props
// already placed that will reach it.
class UnCoverMap {
 public:
  UnCoverMap(const GridTable& grids, const BoardMap<bool>& canGenerateMap);

  // A random cell that no blast reaches, or null.
  EliminateGrid* GetGridFromUnCoverMap() const;
  // Places a prop.
  void SetUnCoverMap(EliminateItemType prop, GridPosition center);
  // Up to `count` of the least covered cells; of equals, the earlier.
  std::vector<EliminateGrid*> ForceGetGridFromUnCoverMap(size_t count) const;

 private:
  struct Cell {
    EliminateGrid* grid;
    int weight = 0;
  };

  std::vector<Cell> cells_;
};

}  // namespace EliminateModule
