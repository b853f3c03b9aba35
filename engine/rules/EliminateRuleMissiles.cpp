/*
 * Chooses the cell that a missile should fly to by scoring the board and picking at random among
 * the best cells. A cell earns the weights of the layers that missiles already on the way will not
 * finish off, and a doughnut that is a target raises the cells on its way down. For a missile that
 * carries a bomb or a line prop, the scores are then spread to reflect its reach. gridPriority is
 * a shared work table that each search clears and fills again.
 */
#include <algorithm>
#include <limits>

#include "engine/core/EliminateManager.h"
#include "engine/rules/RuleHelpers.h"
#include "engine/rules/Shapes.h"

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using Cells = std::vector<EliminateGrid*>;

// Scored for places without a cell and for those locked by the tutorial; also the priority
// reported when no cell is chosen.
constexpr int kForbiddenPriority = -100000;
constexpr int kBombReach = 2;
constexpr int kLineFactor = 10;
constexpr int kColorBoxLives = 3;

bool IsLocked(const BoardMap<bool>* locks, GridPosition place) { return locks && (*locks)[place.h][place.w]; }

bool HidesWhatIsBelow(Type type) {
  return type == Type::CoverGrass || type == Type::CoverGrass2 || type == Type::CollectorPlaceHoder;
}

// A colour box weighs by the lives it has left, whatever it began with.
Type WeighedTypeOf(const EliminateItem& item, const EliminateItem& owner) {
  // A box of another colour is weighed by the red entries too: life index 2 gives the type two
  // places after ObstacleColorRed1. Outside 0 to 2 the owner's type decides.
  const bool isColorBox = InRange(item.GetItemType(), Type::ObstacleColorRed1, Type::ObstacleColorPupple3);
  if (isColorBox && item.LifeIndex() >= 0 && item.LifeIndex() < kColorBoxLives) {
    return Offset(Type::ObstacleColorRed1, item.LifeIndex());
  }
  return owner.GetItemType();
}

int MissilesAimedAtOtherCells(const EliminateItem& controller, const EliminateGrid* grid) {
  int count = 0;
  for (const EliminateGrid* other : controller.GetListenerGrids()) {
    if (other && other != grid) count += other->MissleLockCount();
  }
  return count;
}

// The order among cells of equal score.
bool SortMaxPriorityGridCompareFunction(const EliminateGrid* a, const EliminateGrid* b) {
  return std::tuple(-a->weight, -a->hIndex, a->wIndex) < std::tuple(-b->weight, -b->hIndex, b->wIndex);
}

}  // namespace

void EliminateRule::SetLevelMissleDestroyWeights(std::span<const Type> missleDestroyTypes,
                                                 std::span<const int> missleHitWeights,
                                                 std::span<const int> missleHitTargetWeights) {
  EliminateItemWeight::Table& builtIn = missleDefaultHitWeight.itemWeights;
  EliminateItemWeight::ShareWithSiblings(builtIn);
  EliminateItemWeight::Table& level = this->missleHitWeights;
  level.clear();
  for (size_t i = 0; i < missleDestroyTypes.size(); ++i) {
    // A weight that the level leaves out is the built-in one.
    const auto found = builtIn.find(missleDestroyTypes[i]);
    // With three types and two plain weights, the third keeps its built-in plain weight, or the
    // default one if the type has no entry. A type listed twice starts over, so its last place
    // decides.
    EliminateItemWeight::Weights& weights = level[missleDestroyTypes[i]] =
        found != builtIn.end() ? found->second : EliminateItemWeight::Weights{};
    if (i < missleHitWeights.size()) weights.plain = missleHitWeights[i];
    if (i < missleHitTargetWeights.size()) weights.target = missleHitTargetWeights[i];
  }
  EliminateItemWeight::ShareWithSiblings(level);
}

EliminateGrid* EliminateRule::FindMostDestroyGrid(int& targetGridPriority, Type missleType) {
  targetGridPriority = kForbiddenPriority;
  const GridTable* grids = Grids();
  if (!grids) return nullptr;

  const BoardMap<bool>* locks = manager_->TutoralMissleGrids();
  gridPriority = {};
  // Taken as each entry changes: a raise that a later cell's score undoes still counts here.
  int maxPriority = std::numeric_limits<int>::min();
  for (int h = 0; h < kMaxGridHeight; ++h) {
    for (int w = 0; w < kMaxGridWidth; ++w) {
      const int score = CountOneGridPriority(grids->At(h, w), IsLocked(locks, {h, w}), gridPriority, maxPriority);
      // Added, not assigned, because a doughnut scored earlier may already have raised this entry.
      gridPriority[h][w] += score;
      maxPriority = std::max(maxPriority, gridPriority[h][w]);
    }
  }
  // The running maximum belongs to the scores before they are spread, so it has to be taken anew.
  if (AddCarriedPropReach(*grids, missleType)) maxPriority = LargestPriority();

  Cells best;
  for (EliminateGrid* grid : *grids) {
    if (PriorityOf(*grid) == maxPriority) best.push_back(grid);
  }
  if (!best.empty()) {
    std::sort(best.begin(), best.end(), SortMaxPriorityGridCompareFunction);
    std::erase_if(best, [heaviest = best.front()->weight](EliminateGrid* grid) { return grid->weight != heaviest; });
    targetGridPriority = maxPriority;
    return PickAtRandom(best);
  }
  // No entry need equal the maximum: a raise to 5 sets it, and a tutorial lock scored later takes
  // that entry down to -99995. If no other cell has 5, a random cell without a missile lock is
  // taken.
  Cells free;
  for (EliminateGrid* grid : *grids) {
    if (!grid->IsMissleLock()) free.push_back(grid);
  }
  if (free.empty()) return nullptr;
  EliminateGrid* chosen = free[FoldedIndex(free.size())];
  targetGridPriority = PriorityOf(*chosen);
  return chosen;
}

// Scores a single cell: the target doughnuts of the whole board raise their paths first, then the
// cell's own score is added. The carried prop plays no part. The results of an earlier search in
// gridPriority are lost.
int EliminateRule::CountOneGridPriority(EliminateGrid* grid, Type /*missleType*/) {
  const GridTable* grids = Grids();
  if (!grid || !grids) return kForbiddenPriority;
  gridPriority = {};
  int unused = 0;
  for (const EliminateGrid* other : *grids) {
    const EliminateItem* item = other->GetMatchItem();
    if (other->IsFallFreezed() || !item || item->GetItemType() != Type::DoughNut) continue;
    if (manager_->IsTarget(item->TargetType()) || manager_->IsTarget(item->TargetTypeOnDestroy())) {
      RaiseFallPath(*other, gridPriority, unused);
    }
  }
  // Copied out before the call below, which may write to the same table.
  const int raised = PriorityOf(*grid);
  return raised +
         CountOneGridPriority(grid, IsLocked(manager_->TutoralMissleGrids(), grid->Place()), gridPriority, unused);
}

// A target doughnut also raises the entries of other cells.
int EliminateRule::CountOneGridPriority(const EliminateGrid* grid, bool isTutoralLockedGrid, BoardMap<int>& priorities,
                                        int& maxPriority) {
  if (!grid || isTutoralLockedGrid) return kForbiddenPriority;
  int score = 0;
  int missilesOnTheWay = grid->MissleLockCount();
  for (int layer = kLayerCount - 1; layer >= 0; --layer) {
    const EliminateItem* item = grid->GetItemInLayer(EliminateLayer(layer));
    if (!item || item->dying) continue;
    const EliminateItem* controller = item->GetItemController();
    const EliminateItem& owner = controller ? *controller : *item;
    // The cells of a larger piece share the controller's life, so missiles aimed at its other
    // cells count here as well.
    if (controller) missilesOnTheWay += MissilesAimedAtOtherCells(*controller, grid);
    // Missiles are used up from the top layer down. One missile against life index 0 leaves 1, so
    // the piece counts as gone and the layer below is judged; against life index 1 it leaves 0 and
    // the piece scores.
    missilesOnTheWay -= owner.LifeIndex();
    // This also skips the test for hiding pieces at the end of the loop, so what lies under a
    // cover that missiles will already clear can still score.
    if (missilesOnTheWay > 0) continue;

    const Type type = item->GetItemType();
    const bool isTarget = IsTarget(owner);
    if (type == Type::Flower && item->LifeIndex() == 0) ++score;
    if (item->CanDestroy(Type::All)) score += WeightOf(WeighedTypeOf(*item, owner), isTarget);
    if (isTarget && type == Type::DoughNut) {
      if (grid->IsFallFreezed()) {
        score += EliminateItemWeight::targetFallFreezeWeight;
      } else {
        RaiseFallPath(*grid, priorities, maxPriority);
      }
    }
    if (HidesWhatIsBelow(type)) break;
  }
  return score;
}

bool EliminateRule::IsTarget(const EliminateItem& item) const {
  return manager_->IsTarget(item.GetItemType()) || manager_->IsTarget(item.TargetType()) ||
         manager_->IsTarget(item.TargetTypeOnDestroy());
}

// The level's table is asked before the built-in one; a type in neither weighs 0.
int EliminateRule::WeightOf(Type type, bool isTarget) const {
  for (const EliminateItemWeight::Table* table : {&missleHitWeights, &missleDefaultHitWeight.itemWeights}) {
    const auto found = table->find(type);
    if (found != table->end()) return isTarget ? found->second.target : found->second.plain;
  }
  return 0;
}

// The cell straight ahead or, where there is none, those at the sides, the last first; and the far end of a portal.
// Every cell straight ahead counts towards the highest score, raised or not; a cell at the side only when raised.
void EliminateRule::RaiseFallPath(const EliminateGrid& doughnutGrid, BoardMap<int>& priorities, int& maxPriority) {
  const auto entry = [&priorities](const EliminateGrid& grid) -> int& { return priorities[grid.hIndex][grid.wIndex]; };
  const auto raise = [&](const EliminateGrid& grid) {
    if (!grid.GetMatchItem() || MatchTypeOf(grid) == Type::DoughNut || grid.IsMissleLock()) return false;
    entry(grid) += EliminateItemWeight::targetFallPathWeight;
    return true;
  };
  const auto nexts = doughnutGrid.GetNextGrids();
  const bool hasStraight = std::any_of(nexts.begin(), nexts.end(), [](const auto& next) { return next.isStraight; });
  if (hasStraight) {
    for (const auto& next : nexts) {
      if (!next.isStraight) continue;
      raise(*next.grid);
      maxPriority = std::max(maxPriority, entry(*next.grid));
    }
  } else {
    for (auto next = nexts.rbegin(); next != nexts.rend(); ++next) {
      if (raise(*next->grid)) maxPriority = std::max(maxPriority, entry(*next->grid));
    }
  }
  if (const auto portal = doughnutGrid.ExistPortal()) {
    if (raise(*portal->outterGrid)) maxPriority = std::max(maxPriority, entry(*portal->outterGrid));
  }
}

// False when the missile carries nothing that reaches further than its own cell.
bool EliminateRule::AddCarriedPropReach(const GridTable& grids, Type missleType) {
  if (missleType == Type::Bomb) {
    // Row sums over five columns are added up over five rows, which gives a 5 by 5 area cut off at
    // the edges. Separate tables keep gridPriority unchanged while neighbours still read it.
    // Places without a cell are left out, as their -100000 would drown the rest.
    gridLinePriority = {};
    gridAreaPriority = {};
    for (int h = 0; h < kMaxGridHeight; ++h) {
      for (int w = 0; w < kMaxGridWidth; ++w) {
        for (int c = std::max(0, w - kBombReach); c <= std::min(kMaxGridWidth - 1, w + kBombReach); ++c) {
          if (grids.At(h, c)) gridLinePriority[h][w] += gridPriority[h][c];
        }
      }
    }
    for (int h = 0; h < kMaxGridHeight; ++h) {
      for (int w = 0; w < kMaxGridWidth; ++w) {
        for (int r = std::max(0, h - kBombReach); r <= std::min(kMaxGridHeight - 1, h + kBombReach); ++r) {
          gridAreaPriority[h][w] += gridLinePriority[r][w];
        }
      }
    }
    for (const EliminateGrid* grid : grids) {
      // A cell worth nothing by itself keeps its score, however rich its surroundings.
      if (PriorityOf(*grid) > 0) PriorityOf(*grid) = gridAreaPriority[grid->hIndex][grid->wIndex];
    }
    return true;
  }
  if (missleType == Type::Horizon || missleType == Type::Vertical) {
    // Ten times the total of each row, or of each column, goes to every place of it.
    const bool isRow = missleType == Type::Horizon;
    const int lines = isRow ? kMaxGridHeight : kMaxGridWidth, length = isRow ? kMaxGridWidth : kMaxGridHeight;
    for (int line = 0; line < lines; ++line) {
      const auto entry = [&](int i) -> int& { return isRow ? gridPriority[line][i] : gridPriority[i][line]; };
      // The sum is complete before an entry changes. A row of 3, 0 and 5 gives 8 and becomes 83,
      // 80 and 85. Cells locked by the tutorial do exist and therefore enter with their -100000.
      int sum = 0;
      for (int i = 0; i < length; ++i) sum += (isRow ? grids.At(line, i) : grids.At(i, line)) ? entry(i) : 0;
      for (int i = 0; i < length; ++i) entry(i) += kLineFactor * sum;
    }
    return true;
  }
  return false;
}

int EliminateRule::LargestPriority() const {
  int largest = std::numeric_limits<int>::min();
  for (const auto& row : gridPriority) largest = std::max(largest, *std::max_element(row.begin(), row.end()));
  return largest;
}

int& EliminateRule::PriorityOf(const EliminateGrid& grid) { return gridPriority[grid.hIndex][grid.wIndex]; }

}  // namespace EliminateModule
