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
// these operations bring the other members and the controller along.
class ControllerMove {
 public:
  struct Member {
    Ref<EliminateItem> item;
    // From the leading member.
    Vec3 offset;
    GridPosition offsetIndex;
  };

  // Takes the shape of the piece that `listener` belongs to, as it stands.
  explicit ControllerMove(const EliminateItem* listener);

  EliminateItem* ItemToMove() const;
  // The cells of the leading member's row.
  std::vector<EliminateGrid*> FromtGrids() const;
  // All but the leading member.
  const std::vector<Member>& Others() const { return others_; }
  // How far the block reaches above and to the right of its leading member.
  GridPosition Extent() const { return extent_; }

  void StartFall() const;
  void LeaveFrom(float speed) const;
  // Puts all of it, the leading member too, into the cells around that member's new one.
  void FallTo(EliminateGrid& leadingGrid, const GridTable& grids) const;
  void UpdatePosition() const;
  void FinishFall(float speed) const;

 private:
  Ref<EliminateItem> leader_;
  std::vector<Member> others_;
  Member controller_;
  GridPosition extent_;
};

}  // namespace EliminateModule
