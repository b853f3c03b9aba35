/*
 * Keeps a rigid block together while something else moves its leading member. `Initialize` must
 * come first: it stores where each member and the controller stand relative to the leader, in
 * cells and in world units, and the other methods apply that to the leader's present place. Loops
 * that start at index 1 leave the leader to the caller.
 */
#include "engine/core/ControllerMove.h"

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/GridTable.h"

namespace EliminateModule {
namespace {

// Row before column: (0,5) comes before (1,0).
bool SortLeftToRight(const EliminateItem* a, const EliminateItem* b) {
  const GridPosition first = a->parentGrid->Place(), second = b->parentGrid->Place();
  return first.h < second.h || (first.h == second.h && first.w < second.w);
}

}  // namespace

void ControllerMove::Initialize(const EliminateItem* item) {
  controller = item->GetItemController();
  items = controller->GetListeners();
  std::stable_sort(items.begin(), items.end(), SortLeftToRight);
  // Throws for a piece without listeners. The sort has to come first, as it decides who leads.
  const EliminateItem& leader = *items.at(0);
  const GridPosition leaderPlace = leader.parentGrid->Place();
  // With the leader at (2,3), a member at (3,5) gets (1,2).
  const auto offsetOf = [leaderPlace](GridPosition place) { return place + leaderPlace * -1; };

  BoardMap<int> indexAt;
  // -1 stands for a place with no member of this piece, even if another piece is there.
  for (auto& row : indexAt) row.fill(-1);
  for (size_t i = 0; i < items.size(); ++i) {
    const GridPosition place = items[i]->parentGrid->Place();
    indexAt[size_t(place.h)][size_t(place.w)] = int(i);
  }
  offsets.clear();
  nextItemIndex.clear();
  offsetIndex.clear();
  columnCount.clear();
  for (const EliminateItem* member : items) {
    const GridPosition place = member->parentGrid->Place();
    offsets.push_back(member->Position() - leader.Position());
    nextItemIndex.push_back(place.h > 0 ? indexAt[size_t(place.h - 1)][size_t(place.w)] : -1);
    offsetIndex.push_back(offsetOf(place));
  }
  for (const GridPosition& offset : offsetIndex) {
    // Counts the member itself, so each one in a 2 by 2 block gets 2.
    columnCount.push_back(int(std::count_if(offsetIndex.begin(), offsetIndex.end(),
                                            [&offset](const GridPosition& other) { return other.w == offset.w; })));
  }
  controllerOffset = controller->Position() - leader.Position();
  controllerOffsetIndex = offsetOf(controller->parentGrid->Place());
}

EliminateItem* ControllerMove::ItemToMove() const { return items.at(0); }

std::vector<EliminateGrid*> ControllerMove::FromtGrids() const {
  std::vector<EliminateGrid*> fronts;
  for (size_t i = 0; i < items.size(); ++i) {
    if (offsetIndex[i].h == 0) fronts.push_back(items[i]->parentGrid);
  }
  return fronts;
}

void ControllerMove::StartFall() const {
  for (size_t i = 1; i < items.size(); ++i) items[i]->StartFall(false);
}

void ControllerMove::LeaveFrom(float speed) const {
  for (size_t i = 1; i < items.size(); ++i) items[i]->parentGrid->LeaveFrom(items[i], speed);
}

void ControllerMove::ControllerFallTo(EliminateGrid& leadingGrid, const GridTable& grids) const {
  // Each member must have a cell, so a hole or the board's edge throws here.
  for (size_t i = 1; i < items.size(); ++i) grids.Require(leadingGrid.Place() + offsetIndex[i]).FallTo(items[i]);
  leadingGrid.FallTo(items.at(0));
  // The controller of a block that was placed only in part may lie beside it, over a hole.
  EliminateGrid* underController = grids.At(leadingGrid.Place() + controllerOffsetIndex);
  controller->FallTo(underController ? underController : &leadingGrid);
  // After the leader's `FallTo`, and from its position as it then is.
  controller->GetNode()->SetPosition(items[0]->Position() + controllerOffset);
}

void ControllerMove::UpdatePosition() const {
  // Set from the leader each time and not moved by steps, so rounding errors cannot add up and
  // pull the block apart.
  for (size_t i = 1; i < items.size(); ++i) items[i]->GetNode()->SetPosition(items[0]->Position() + offsets[i]);
  controller->GetNode()->SetPosition(items[0]->Position() + controllerOffset);
}

void ControllerMove::FinishFall(float speed) const {
  for (size_t i = 1; i < items.size(); ++i) items[i]->FinishFall(speed);
}

}  // namespace EliminateModule
