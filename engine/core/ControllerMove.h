#pragma once

#include <vector>

#include "engine/level/EliminateTypes.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace EliminateModule {

class EliminateGrid;
class EliminateItem;
class GridTable;

// A multi-cell piece that falls as one. The fall engine moves its leading member, the lowest and then leftmost, and
// these operations bring the other members and the controller along. The shape is taken once, when the record is made:
// a rigid block keeps it.
class ControllerMove {
 public:
  // The listeners, bottom row first and each row from the left; `items[0]` leads.
  std::vector<Ref<EliminateItem>> items;
  // Per member: its position less the leading member's.
  std::vector<Vec3> offsets;
  // Per member: the index of the member in the cell straight below it, or -1.
  std::vector<int> nextItemIndex;
  // Per member: its row and column less the leading member's.
  std::vector<GridPosition> offsetIndex;
  // Per member: how many members stand in its column.
  std::vector<int> columnCount;
  Ref<EliminateItem> controller;
  Vec3 controllerOffset{};
  // The controller's cell, the one that it was set up on, less the leading member's.
  GridPosition controllerOffsetIndex;

  // Takes the shape of the piece that `item`, one of its listeners, belongs to, as it stands.
  void Initialize(const EliminateItem* item);

  EliminateItem* ItemToMove() const;
  // The cells of the leading member's row, the leading member's first.
  std::vector<EliminateGrid*> FromtGrids() const;

  void StartFall() const;
  void LeaveFrom(float speed) const;
  // Puts all of it, the leading member too, into the cells around that member's new one.
  void ControllerFallTo(EliminateGrid& leadingGrid, const GridTable& grids) const;
  void UpdatePosition() const;
  void FinishFall(float speed) const;
};

}  // namespace EliminateModule
