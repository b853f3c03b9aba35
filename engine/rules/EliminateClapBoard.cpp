/*
 * Stands a fence on the border of two cells and takes it out of both. InitialClapBoard must have
 * returned true before the fence is tested or removed, because those methods use its own cell
 * unchecked; only the neighbour may be null.
 */
#include "engine/rules/EliminateClapBoard.h"

#include "engine/core/EliminateUtility.h"
#include "engine/rules/RuleHelpers.h"

namespace EliminateModule {

REGISTER_COMPONENT(EliminateClapBoard);

bool EliminateClapBoard::InitialClapBoard(const EliminateClapBoardData& clapBoardData, const GridTable& grids) {
  direction_ = clapBoardData.direction;
  grid_ = grids.At(clapBoardData.gridH, clapBoardData.gridW);
  if (!grid_) return false;
  nextGrid = grids.At(clapBoardData.nextGridH, clapBoardData.nextGridW);
  nextDirection = EliminateUtility::OppositeDirection(direction_);
  GetNode()->SetPosition(grid_->Position() + Toward(direction_, kGridSideSize / 2));
  GetNode()->SetRotation(StepToward(direction_).w != 0 ? 90 : 0);
  return true;
}

bool EliminateClapBoard::IsDestroyCoverd(const PaddedMap<bool>& coverMap) const {
  // The map has a border one cell wide, hence the shift by 1. From row 0, a step to row -1 reads
  // index 0, so a fence at the edge stays within the map.
  const GridPosition own = grid_->Place() + GridPosition{1, 1}, beyond = own + StepToward(direction_);
  return coverMap[own.h][own.w] && coverMap[beyond.h][beyond.w];
}

bool EliminateClapBoard::RemoveClapBoard() {
  grid_->RemoveClapBoard(direction_);
  if (nextGrid) nextGrid->RemoveClapBoard(nextDirection);
  return true;
}

EliminateGrid* EliminateClapBoard::GetNextGrid() const { return nextGrid; }

}  // namespace EliminateModule
