#pragma once

#include "engine/board/GridTable.h"
#include "engine/level/EliminateGridData.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

// A fence on one side of a cell, shared with the neighbour on that side.
class EliminateClapBoard : public Component {
 public:
  // Stands the fence on its side. False when the page lacks the record's own cell.
  bool InitialClapBoard(const EliminateClapBoardData& clapBoardData, const GridTable& grids);
  // A blast breaks the fence when it covers the places on both sides of it.
  bool IsDestroyCoverd(const PaddedMap<bool>& coverMap) const;
  // Takes the fence out of both cells.
  bool RemoveClapBoard();
  // Null at a hole or the edge of the board.
  EliminateGrid* GetNextGrid() const;
  EliminateDirection GetNextDirection() const { return nextDirection; }

 private:
  EliminateDirection direction_ = EliminateDirection::None, nextDirection = EliminateDirection::None;
  Ref<EliminateGrid> grid_, nextGrid;
};

}  // namespace EliminateModule
