#include <algorithm>
#include <limits>

#include "engine/core/EliminateManager.h"
#include "engine/rules/RuleHelpers.h"
#include "engine/rules/Shapes.h"

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using Cells = std::vector<EliminateGrid*>;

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
  EliminateItemWeight::Table& builtIn = missleDefaultHitWeight_.itemWeights;
  EliminateItemWeight::ShareWithSiblings(builtIn);
  missleHitWeights_.clear();
  for (size_t i = 0; i < missleDestroyTypes.size(); ++i) {
    EliminateItemWeight::Weights& weights = missleHitWeights_[missleDestroyTypes[i]] = builtIn[missleDestroyTypes[i]];
    if (i < missleHitWeights.size()) weights.plain = missleHitWeights[i];
    if (i < missleHitTargetWeights.size()) weights.target = missleHitTargetWeights[i];
  }
  EliminateItemWeight::ShareWithSiblings(missleHitWeights_);
}

EliminateGrid* EliminateRule::FindMostDestroyGrid(int& targetGridPriority, Type missleType) {
  targetGridPriority = kForbiddenPriority;
  const GridTable* grids = Grids();
  if (!grids) return nullptr;

  const BoardMap<bool>* locks = manager_->TutoralMissleGrids();
  gridPriority_ = {};
  for (EliminateGrid* grid : *grids) {
    const int score = ScorePieces(*grid, IsLocked(locks, grid->Place()));
    PriorityOf(*grid) += score;
  }
  AddCarriedPropReach(*grids, missleType);

  Cells best;
  for (EliminateGrid* grid : *grids) {
    if (!best.empty() && PriorityOf(*grid) > PriorityOf(*best.front())) best.clear();
    if (best.empty() || PriorityOf(*grid) == PriorityOf(*best.front())) best.push_back(grid);
  }
  if (best.empty()) return nullptr;
  std::sort(best.begin(), best.end(), SortMaxPriorityGridCompareFunction);
  std::erase_if(best, [heaviest = best.front()->weight](EliminateGrid* grid) { return grid->weight != heaviest; });
  targetGridPriority = PriorityOf(*best.front());
  return PickAtRandom(best);
}

int EliminateRule::CountOneGridPriority(EliminateGrid* grid, Type /*missleType*/) {
  const GridTable* grids = Grids();
  if (!grid || !grids) return kForbiddenPriority;
  gridPriority_ = {};
  for (const EliminateGrid* other : *grids) {
    if (other->IsFallFreezed() || MatchTypeOf(*other) != Type::DoughNut) continue;
    if (IsTarget(*other->GetMatchItem())) RaiseFallPath(*other);
  }
  const int raised = PriorityOf(*grid);
  return raised + ScorePieces(*grid, IsLocked(manager_->TutoralMissleGrids(), grid->Place()));
}

// A target doughnut also raises the entries of other cells.
int EliminateRule::ScorePieces(const EliminateGrid& grid, bool isTutoralLockedGrid) {
  if (isTutoralLockedGrid) return kForbiddenPriority;
  int score = 0;
  int missilesOnTheWay = grid.MissleLockCount();
  for (int layer = kLayerCount - 1; layer >= 0; --layer) {
    const EliminateItem* item = grid.GetItemInLayer(EliminateLayer(layer));
    if (!item || item->dying) continue;
    const EliminateItem* controller = item->GetItemController();
    const EliminateItem& owner = controller ? *controller : *item;
    if (controller) missilesOnTheWay += MissilesAimedAtOtherCells(*controller, &grid);
    missilesOnTheWay -= owner.LifeIndex();
    if (missilesOnTheWay > 0) continue;

    const Type type = item->GetItemType();
    const bool isTarget = IsTarget(owner);
    if (type == Type::Flower && item->LifeIndex() == 0) ++score;
    if (item->CanDestroy(Type::All)) score += WeightOf(WeighedTypeOf(*item, owner), isTarget);
    if (isTarget && type == Type::DoughNut) {
      if (grid.IsFallFreezed()) {
        score += EliminateItemWeight::targetFallFreezeWeight;
      } else {
        RaiseFallPath(grid);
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

int EliminateRule::WeightOf(Type type, bool isTarget) const {
  for (const EliminateItemWeight::Table* table : {&missleHitWeights_, &missleDefaultHitWeight_.itemWeights}) {
    const auto found = table->find(type);
    if (found != table->end()) return isTarget ? found->second.target : found->second.plain;
  }
  return 0;
}

// The cell straight ahead or, where there is none, those at the sides; and the far end of a portal.
void EliminateRule::RaiseFallPath(const EliminateGrid& doughnutGrid) {
  const auto raise = [this](const EliminateGrid& grid) {
    if (!grid.GetMatchItem() || MatchTypeOf(grid) == Type::DoughNut || grid.IsMissleLock()) return;
    PriorityOf(grid) += EliminateItemWeight::targetFallPathWeight;
  };
  const auto nexts = doughnutGrid.GetNextGrids();
  const bool hasStraight = std::any_of(nexts.begin(), nexts.end(), [](const auto& next) { return next.isStraight; });
  for (const auto& next : nexts) {
    if (next.isStraight == hasStraight) raise(*next.grid);
  }
  if (const auto portal = doughnutGrid.ExistPortal()) raise(*portal->outterGrid);
}

void EliminateRule::AddCarriedPropReach(const GridTable& grids, Type missleType) {
  if (missleType != Type::Bomb && missleType != Type::Horizon && missleType != Type::Vertical) return;
  const BoardMap<int> own = gridPriority_;
  for (const EliminateGrid* grid : grids) {
    int reached = 0;
    for (const EliminateGrid* other : grids) {
      const int rows = std::abs(other->hIndex - grid->hIndex), columns = std::abs(other->wIndex - grid->wIndex);
      const bool isReached = missleType == Type::Bomb ? std::max(rows, columns) <= kBombReach
                                                      : (missleType == Type::Horizon ? rows : columns) == 0;
      if (isReached) reached += own[other->hIndex][other->wIndex];
    }
    int& priority = PriorityOf(*grid);
    if (missleType != Type::Bomb) {
      priority += kLineFactor * reached;
    } else if (priority > 0) {
      priority = reached;
    }
  }
}

int& EliminateRule::PriorityOf(const EliminateGrid& grid) { return gridPriority_[grid.hIndex][grid.wIndex]; }

}  // namespace EliminateModule
