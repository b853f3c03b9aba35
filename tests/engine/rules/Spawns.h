#pragma once

#include <vector>

#include "engine/rules/EliminateSpawn.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {

// A board whose spawners stay and which returns straight after showing, so that a test asks for each spawn itself.
inline Board Still(const Board::Lines& lines) { return Board({.refills = true, .waits = false}, lines); }

// Asks the spawner of an empty cell `count` times, and takes each answer off the board again.
inline std::vector<EliminateItemType> Spawned(const Board& board, int count, GridPosition place = {0, 0}) {
  std::vector<EliminateItemType> types;
  EliminateGrid* grid = board.Grid(place);
  for (int i = 0; i < count; ++i) {
    for (EliminateItem* item : grid->Spawn(grid)) {
      types.push_back(item->itemType);
      grid->RemoveItem(item, true);
      board.Manager().ReleaseItemInstance(item->GetNode(), item, item->itemType);
    }
  }
  return types;
}

}  // namespace EliminateModule
