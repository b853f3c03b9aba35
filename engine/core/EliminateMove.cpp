// The fall engine: which pieces fall, where to, and how they get there.
#include "engine/core/EliminateMove.h"

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/core/EliminateUtility.h"
#include "engine/presentation/ElementAnimations.h"
#include "engine/presentation/EliminateSoundType.h"
#include "platform/animation/Skeleton.h"
#include "platform/base/Log.h"

namespace EliminateModule {

REGISTER_COMPONENT(EliminateMove);

namespace {

// A diagonal between square cells is 1.41421 times as long as a side, so this scale makes a slide
// take as long as a straight step at equal speed.
constexpr float slantSpeedScale = 1.41421f, kPortalSpeedScale = 2;

template <class Map>
auto& EntryOf(Map& map, const EliminateGrid& grid) {
  // The row index comes first, then the column. The result is a reference, so the floods write
  // through it as well as read.
  return map[size_t(grid.hIndex)][size_t(grid.wIndex)];
}

// Decides which side is tried first, for slides and for borrowed spawns, so that one side is not
// always preferred.
bool TossIsOdd() { return Random::Range(0, 10) % 2 == 1; }

template <class Test>
bool AnyCover(const EliminateGrid& grid, const Test& test) {
  // Relies on the items being stored in layer order: everything before Up1 is left out. A layer
  // may be empty, hence the null test below.
  const auto covers = std::span(grid.GetAllItems()).subspan(size_t(EliminateLayer::Up1));
  return std::any_of(covers.begin(), covers.end(), [&test](const EliminateItem* item) { return item && test(*item); });
}

// Null means that the cell has no straight way on, which ends a walk along the fall path.
EliminateGrid* StraightNextOf(const EliminateGrid& grid) {
  for (const auto& next : grid.GetNextGrids()) {
    if (next.isStraight) return next.grid;
  }
  return nullptr;
}

// Null for an empty cell, for a piece without a controller and for a controller without a block.
// StartFallFrom tells the last two apart.
std::shared_ptr<ControllerMove> BlockOf(const EliminateItem* item) {
  return item && item->itemController ? item->itemController->controllerMoveInfor : nullptr;
}

// A doughnut bear flies off in the colours that it wore.
void CopyBearSkin(const EliminateItem& item, const Node& copy) {
  const Node *bearNode = item.GetNode()->Find("wave/show/bear"), *spineNode = copy.Find("show/spine");
  const auto* bear = bearNode ? bearNode->GetComponent<EliminateDoughnutBear>() : nullptr;
  auto* skeleton = spineNode ? spineNode->GetComponent<Skeleton>() : nullptr;
  if (!bear || !skeleton) return;
  skeleton->skinName = skeleton->SkinName(bear->GetSkinIndex());
  skeleton->Reload();
}

}  // namespace

// A falling piece, with the block that it leads and the covers that travel with it.
class EliminateMove::Fall {
 public:
  // Notes the use counts of the piece and its followers, so it must be built while the pointers
  // still mean the pieces intended. The span is copied here and need not outlive the call.
  Fall(EliminateItem* fallItem, std::span<EliminateItem* const> companions, std::shared_ptr<ControllerMove> block)
      : item(fallItem), block(std::move(block)), useCount_(fallItem->UseCount()) {
    for (EliminateItem* follower : companions) followers_.emplace_back(follower, follower->UseCount());
  }

  // False once the piece has been pooled, even if it is in use again.
  bool IsAlive() const { return item && item->UseCount() == useCount_ && item->IsActive(); }

  // Only the leading piece can start as spawned. Followers start with false even when they were
  // spawned along with it.
  void Start(bool isSpawned) const {
    item->StartFall(isSpawned);
    if (block) block->StartFall();
    ForEachFollower([](EliminateItem& follower) { follower.StartFall(false); });
  }

  // The piece belongs to the cell from now on, though it is still drawn where it was.
  void Enter(EliminateGrid& next, const GridTable& grids) const {
    // The old cell is left before the new one is entered. A spawned piece may already have the
    // target as its parent, and then there is nothing to leave.
    if (item->parentGrid && item->parentGrid != &next) item->parentGrid->LeaveFrom(item, currentSpeed);
    if (block) {
      block->LeaveFrom(currentSpeed);
      block->ControllerFallTo(next, grids);
    } else {
      next.FallTo(item);
    }
    // Must come last, because followers enter whatever cell the piece has as its parent by now.
    SetFollowers(true);
  }

  // The piece moves first, since the followers copy its position.
  void MoveTo(Vec3 position) const {
    item->GetNode()->SetPosition(position);
    if (block) block->UpdatePosition();
    SetFollowers(false);
  }

  // Followers travel where the piece is, and with shouldSetGrid move into its cell.
  void SetFollowers(bool shouldSetGrid) const {
    if (!item) return;
    ForEachFollower([&](EliminateItem& follower) {
      follower.GetNode()->SetPosition(item->Position());
      if (!shouldSetGrid) return;
      // Taken out of the old cell before it joins the new one, so that two cells do not hold it at
      // once.
      if (follower.parentGrid) follower.parentGrid->RemoveItem(&follower, true);
      item->parentGrid->FallTo(&follower);
    });
  }

  void FinishAt(Vec3 position) const {
    MoveTo(position);
    item->FinishFall(currentSpeed);
    if (block) block->FinishFall(currentSpeed);
    ForEachFollower([this](EliminateItem& follower) { follower.FinishFall(currentSpeed); });
  }

  // When the piece is destroyed in mid-air, what travelled with it comes to rest in its cell.
  void DropFollowers() const {
    ForEachFollower([this](EliminateItem& follower) {
      // Enter has already moved the follower into the cell that the piece was heading for, so that
      // is where it is put.
      if (follower.parentGrid) follower.GetNode()->SetPosition(follower.parentGrid->Position());
      follower.FinishFall(currentSpeed);
    });
  }

  Ref<EliminateItem> item;
  std::shared_ptr<ControllerMove> block;
  // The scale multiplies the distance of each step but leaves the speed itself unchanged, so a
  // slide or a portal does not alter the speed that is carried on.
  float currentSpeed = 0, speedScale = 1;
  float overshoot = 0;  // How far its next step would have taken it past the end of its last leg.
  // Set when a leg finds the piece on a conveyor, and not cleared again: the fall ends where the
  // piece is.
  bool isConveyed = false;

 private:
  template <class Visit>
  void ForEachFollower(const Visit& visit) const {
    for (const auto& [follower, useCount] : followers_) {
      // Passes over a follower that has been pooled, reused or removed since the fall began.
      if (follower && follower->UseCount() == useCount && !follower->isRemoved) visit(*follower);
    }
  }

  int useCount_;
  std::vector<std::pair<Ref<EliminateItem>, int>> followers_;
};

EliminateMove* EliminateMove::InitialMove(EliminateManager* manager) {
  manager_ = manager;
  pascalTriangleMap.clear();
  ResetSortingOrderCount();
  return this;
}

void EliminateMove::CheckFalling() {
  const GridTable* grids = manager_->GetCurrentGrids();
  if (!grids) return;
  bool hasLockEnded = false;
  // The call stands on the right of |=, which does not short-circuit, so every cell counts down
  // even after one lock has ended.
  for (EliminateGrid* grid : *grids) hasLockEnded |= grid->FallLockCountDown(-1);
  if (!manager_->ShouldCheckFall() && !hasLockEnded && !manager_->IsMissleLockChanged()) return;

  // Must precede the starts below, because the choice of a slide reads the reserved cells.
  FloodSetWeight(*grids);
  for (EliminateGrid* grid : *grids) {
    if (grid->isFallFreezed || grid->enableInDisableOut || grid->IsFallLocked()) continue;
    // The piece in the cell gets its chance to leave before the cell is asked whether it has room
    // for a new one.
    StartFallFrom(*grid);
    if (!grid->CanFallTo(EliminateLayer::Middle)) continue;
    const std::vector<EliminateItem*> spawned = Spawn(*grid, *grids);
    if (spawned.empty() || !spawned.front()) continue;
    // The first spawned piece leads and the rest follow it. Its first target is the spawning cell
    // itself, which it enters like any other.
    StartRoutine(OneItemFall({spawned.front(), std::span(spawned).subspan(1), nullptr}, {grid}, true));
  }
}

void EliminateMove::StartFallFrom(EliminateGrid& grid) {
  EliminateItem* item = grid.GetMatchItem();
  std::shared_ptr<ControllerMove> block = BlockOf(item);
  // For a member of a block, the block's leading piece takes its place in all the checks below. A
  // controller without a block yields null, and nothing starts.
  if (item && item->itemController) item = block ? block->ItemToMove() : nullptr;
  if (!item || !item->enableFall || !item->CanFall()) return;
  // A locked cover that could itself fall holds the piece back, as the two would otherwise part.
  if (AnyCover(grid, [](const EliminateItem& cover) { return cover.itemLock && cover.enableFall; })) return;

  const NextMove next = block ? ControllerNextGrid(*block) : NextGridToFall(*item);
  if (!next.grid) return;
  std::vector<EliminateItem*> followers;
  for (EliminateItem* other : grid.GetGridFallItems()) {
    // Compared with the cell's own match piece and not with item, which for a block may stand in
    // another cell.
    if (other && other != grid.GetMatchItem() && other->enableFall && other->CanFall()) followers.push_back(other);
  }
  StartRoutine(OneItemFall({item, followers, std::move(block)}, next, false));
}

// Marks the cells that pieces from above will fill. For example, a source over two empty cells and
// an occupied third reserves all three, but the flood does not go past the third. The reservations
// are rebuilt on each call.
const FallInfor& EliminateMove::FloodSetWeight(const GridTable& grids) {
  fall_.highWeights = {};
  for (const EliminateGrid* grid : grids) {
    EntryOf(fall_.canFallFrom, *grid) = grid->canFallFrom && !grid->enableInDisableOut;
    EntryOf(fall_.canFallTo, *grid) = !grid->isFallFreezed && !grid->GetMatchItem();
  }
  BoardMap<bool> visited{};
  for (int h = kMaxGridHeight - 1; h >= 0; --h) {
    for (int w = 0; w < kMaxGridWidth; ++w) {
      EliminateGrid* source = grids.At(h, w);
      // A cell that an earlier flood has reached is not used as a source again, so its run is not
      // walked twice.
      if (!source || EntryOf(visited, *source) || !EntryOf(fall_.canFallFrom, *source)) continue;
      const auto block = BlockOf(source->GetMatchItem());
      block ? FloodFromBlock(*block, visited) : FloodFrom(*source, visited);
    }
  }
  return fall_;
}

void EliminateMove::FloodFrom(EliminateGrid& source, BoardMap<bool>& visited) {
  // Reserves the cell in any case, but queues it only if it can take a piece and has not been
  // visited. This also ends a flood whose gravity runs in a circle.
  const auto reserve = [&](EliminateGrid& grid) {
    EntryOf(fall_.highWeights, grid) = true;
    if (EntryOf(fall_.canFallTo, grid) && !std::exchange(EntryOf(visited, grid), true)) oneFloodGrids.push_back(&grid);
  };
  EntryOf(visited, source) = true;
  oneFloodGrids.assign(1, &source);
  // Goes by index because reserve appends to this vector, which may reallocate and would
  // invalidate an iterator.
  for (size_t i = 0; i < oneFloodGrids.size(); ++i) {
    const EliminateGrid& grid = *oneFloodGrids[i];
    for (const auto& next : grid.GetNextGrids()) {
      if (next.isStraight) reserve(*next.grid);
    }
    const auto portal = grid.ExistPortal();
    if (portal && !EntryOf(fall_.highWeights, *portal->outterGrid)) reserve(*portal->outterGrid);
  }
}

// Reserves the cells under a block for as far as its whole front can move on together.
void EliminateMove::FloodFromBlock(const ControllerMove& block, BoardMap<bool>& visited) {
  // Kept apart from visited, which earlier floods may have set: this map only stops the block from
  // meeting its own path.
  BoardMap<bool> entered{};
  bool isWhole = true;
  for (std::vector<EliminateGrid*> fronts = block.FromtGrids(); !fronts.empty();) {
    for (EliminateGrid*& front : fronts) {
      EntryOf(visited, *front) = true;
      front = StraightNextOf(*front);
      // Gravity may run in a circle.
      if (front && (!EntryOf(fall_.canFallTo, *front) || std::exchange(EntryOf(entered, *front), true)))
        front = nullptr;
    }
    // Once one column is blocked, isWhole stays false. With two free cells under the left column
    // and one under the right, the first step reserves both cells, and the second finds the right
    // blocked and reserves nothing.
    isWhole &= std::erase(fronts, nullptr) == 0;
    for (const EliminateGrid* front : fronts) EntryOf(fall_.highWeights, *front) |= isWhole;
  }
}

// Tries the portal, then the way straight on, then a slide. A result without a grid means that the
// piece stays where it is.
EliminateMove::NextMove EliminateMove::NextGridToFall(const EliminateItem& fallItem) const {
  const EliminateGrid& grid = *fallItem.parentGrid;
  if (const auto portal = grid.ExistPortal()) {
    EliminateGrid* outer = portal->outterGrid;
    // If the outlet cannot take the piece, the search goes on with the ordinary neighbours.
    if (outer->IsDynamicStrategyItemIDMatch(fallItem.dynamicStrategyID) && outer->CanFallTo(fallItem.layer)) {
      return {outer, true, portal->portalPosition, portal->freightPosition};
    }
  }
  const auto nexts = grid.GetNextGrids();
  const bool isInOrder = TossIsOdd();
  EliminateGrid* diagonal = nullptr;
  for (size_t i = 0; i < nexts.size(); ++i) {
    // A straight way returns at once, while a later slide replaces an earlier one. With two open
    // slides the last one visited wins, so reversing the order swaps the sides.
    const auto [next, isStraight] = nexts[isInOrder ? i : nexts.size() - 1 - i];
    if (!next->IsDynamicStrategyItemIDMatch(fallItem.dynamicStrategyID)) continue;
    if (isStraight) {
      if (next->CanFallTo(fallItem.layer)) return {next};
      // The way straight on is about to open, so it waits rather than slides.
      const EliminateItem* occupant = next->GetMatchItem();
      if (next->CanFallToWithNoFallLock(fallItem.layer) || (occupant && occupant->dying)) return {};
    } else if (next->CanFallTo(fallItem.layer) && !EntryOf(fall_.highWeights, *next)) {
      diagonal = next;
    }
  }
  return {diagonal};
}

// The leading row, and on a slide the side that it slides to, must each find a way at the same step. Members whose way
// leads into the block's own cells follow their neighbours; any other member needs a free cell too, so that no shape
// can fall onto a piece beside it.
EliminateMove::NextMove EliminateMove::ControllerNextGrid(const ControllerMove& block) const {
  const EliminateItem& leader = *block.ItemToMove();
  const NextMove next = NextGridToFall(leader);
  if (!next.grid) return {};
  // Adding the negated place subtracts it: from (5,3) to (4,2) the step is (-1,-1). Each member is
  // then tested for this same step.
  const GridPosition from = leader.parentGrid->Place(), step = next.grid->Place() + from * -1;
  if (manager_->IsLogEnable())
    Log::Info("ControllerNextGrid() [{0},{1}] fallItem is the first item ? {2}", from.h, from.w,
              &leader == block.items.at(0) ? "True" : "False");
  // Must branch off here, since an outlet may lie anywhere and the step to it is no step between
  // neighbours.
  if (next.existPortal) return ControllerPortalMove(block, next);

  int rightmost = 0;
  for (const GridPosition& offset : block.offsetIndex) rightmost = std::max(rightmost, offset.w);
  for (size_t i = 1; i < block.items.size(); ++i) {
    const EliminateItem* item = block.items[i];
    const GridPosition offset = block.offsetIndex[i];
    // In a block two columns wide that slides right, step.w is 1 and members with offset.w 1 must
    // find a way themselves. On a straight fall only the row with offset.h 0 must.
    const bool isOnLeadingSide =
        offset.h == 0 || (step.w == 1 && offset.w == rightmost) || (step.w == -1 && offset.w == 0);
    const EliminateGrid* target = manager_->GetCurrentGrids()->At(item->parentGrid->Place() + step);
    if (!target) return {};
    const EliminateItem* occupant = target->GetItemInLayer(item->layer);
    if (!isOnLeadingSide && occupant && occupant->itemController == item->itemController) continue;
    const auto nexts = item->parentGrid->GetNextGrids();
    const auto link =
        std::find_if(nexts.begin(), nexts.end(), [target](const auto& each) { return each.grid == target; });
    // The target must also be linked from the member's own cell, so a block cannot move where
    // gravity differs beneath one of its members.
    if (link == nexts.end() || !target->CanFallTo(item->layer)) return {};
    if (!link->isStraight && EntryOf(fall_.highWeights, *target)) return {};
  }
  return next;
}

// A block passes a portal whole: its front goes in side by side, and all of it must fit beyond the outlets, as deep as
// its leading column is tall.
EliminateMove::NextMove EliminateMove::ControllerPortalMove(const ControllerMove& block, NextMove next) const {
  const GridTable& grids = *manager_->GetCurrentGrids();
  const EliminateLayer layer = block.ItemToMove()->layer;
  const GridPosition outlet = next.grid->Place();
  // Moves on from the outlet to the leader's resting cell: a leading column of three takes two
  // steps. The portal and freight positions in next stay as they were.
  for (int row = 1; row < block.columnCount.at(0) && next.grid; ++row) next.grid = StraightNextOf(*next.grid);
  if (!next.grid || !next.grid->CanFallTo(layer)) return {};

  for (size_t i = 1; i < block.items.size(); ++i) {
    const GridPosition offset = block.offsetIndex[i];
    const EliminateGrid* target = grids.At(next.grid->Place() + offset);
    if (!target || !target->CanFallTo(layer)) return {};
    const auto portal = block.items[i]->parentGrid->ExistPortal();
    // Each member of the front row needs its own portal, and its outlet must lie at the same
    // offset from the leader's outlet, or the block would be torn apart.
    if (offset.h == 0 && (!portal || portal->outterGrid != grids.At(outlet + offset))) return {};
  }
  return next;
}

// A cell that is fenced off from its own spawner borrows from a neighbour's.
std::vector<EliminateItem*> EliminateMove::Spawn(EliminateGrid& grid, const GridTable& grids) const {
  using enum EliminateDirection;
  const EliminateDirection upstream = EliminateUtility::OppositeDirection(grid.direction);
  if (!grid.ExistClapBoard(upstream)) return grid.Spawn(&grid);

  // The sides lie across the direction of fall: left and right for vertical gravity, up and down
  // for horizontal.
  const EliminateDirection oddFirst = grid.direction == Up || grid.direction == Down ? Right : Down;
  const EliminateDirection first = TossIsOdd() ? oddFirst : EliminateUtility::OppositeDirection(oddFirst);
  for (const EliminateDirection side : {first, EliminateUtility::OppositeDirection(first)}) {
    if (grid.ExistClapBoard(side)) continue;
    if (std::vector<EliminateItem*> items = NeighborGridSpawn(grid, side, grids); !items.empty()) return items;
  }
  return {};
}

std::vector<EliminateItem*> EliminateMove::NeighborGridSpawn(EliminateGrid& spawnedToGrid, EliminateDirection side,
                                                             const GridTable& grids) const {
  const EliminateDirection upstream = EliminateUtility::OppositeDirection(spawnedToGrid.direction);
  EliminateGrid* neighbor = grids.At(spawnedToGrid.Place() + StepToward(side));
  if (!neighbor || neighbor->direction != spawnedToGrid.direction || neighbor->ExistClapBoard(upstream)) return {};
  // The neighbour does the spawning, but the argument names the fenced cell as the one to be
  // filled.
  return neighbor->Spawn(&spawnedToGrid);
}

// Runs one fall from its first step until it lands, is conveyed or loses its piece. The first
// target must not be null. The fall lives in this coroutine's frame, so the pointer given to
// FallLeg stays valid while the leg is awaited.
Routine EliminateMove::OneItemFall(Fall fall, NextMove next, bool isSpawned) {
  const EliminateMoveConfig& config = EliminateMoveConfig::Instance();
  isSomethingFalling = true;
  // Lets a piece keep up with one that went before. With a start speed of 5, a cell speed of 9 and
  // a minus of 1, it starts at max(5, 8) = 8.
  fall.currentSpeed = std::max(isSpawned ? config.spawnStartSpeed : config.fallStartSpeed,
                               next.grid->speed - config.fallStartFollowSpeedMinus);
  manager_->PlaySound(EliminateSoundType::FallFinish, fall.item->Position());
  fall.Start(isSpawned);
  // Done before Enter changes the parent, so the count goes to the cell being left. CheckFalling
  // lowers it by one a call and starts nothing from a locked cell.
  if (!isSpawned && fall.item->parentGrid) fall.item->parentGrid->FallLockCountDown(config.fallLockCountDown);

  // A piece passes through a cell without stopping at its middle, and keeps its speed.
  for (; next.grid; next = fall.block ? ControllerNextGrid(*fall.block) : NextGridToFall(*fall.item)) {
    // The cell is taken before the piece is drawn moving, so other falls already find it occupied.
    fall.Enter(*next.grid, *manager_->GetCurrentGrids());
    manager_->OnOneFallChanged();
    if (next.existPortal) {
      fall.speedScale = kPortalSpeedScale;
      co_await FallLeg(&fall, fall.item->Position(), next.portalPosition, fall.overshoot);
      fall.currentSpeed = config.fallStartSpeed;
      // Needs no check in between: if the piece has gone or is conveyed, this leg ends without
      // moving it. The portal scale still applies, though the speed starts afresh.
      co_await FallLeg(&fall, next.freightPosition, next.grid->Position(), 0);
    } else {
      const Vec3 direction = glm::abs(Normalized(next.grid->Position() - fall.item->Position()));
      // A slide has about .71 in both components and a straight step about 1 and 0, so .5
      // separates them even when the piece starts slightly off the middle.
      fall.speedScale = direction.x > .5f && direction.y > .5f ? slantSpeedScale : 1;
      co_await FallLeg(&fall, fall.item->Position(), next.grid->Position(), 0);
    }
    // Comes before any use of the piece, which may have been pooled during the leg.
    if (!fall.IsAlive()) co_return fall.DropFollowers();
    // Skips Land, so a conveyed piece reports no landing and is not tested for an exit here.
    if (fall.isConveyed) co_return fall.FinishAt(fall.item->Position());
  }
  Land(fall);
}

// Moves the piece along a line but does not place it on the end point: the next leg or Land takes
// it from there. If start and end coincide, the loop does not run and the direction goes unused.
Routine EliminateMove::FallLeg(Fall* fall, Vec3 startPosition, Vec3 end, float headStart) {
  const EliminateMoveConfig& config = EliminateMoveConfig::Instance();
  const Vec3 direction = Normalized(end - startPosition);
  const float distance = Distance(startPosition, end);
  const auto oneStep = [fall] { return Time::Delta() * fall->currentSpeed * fall->speedScale; };
  float currentDistance = headStart + oneStep();
  while (currentDistance < distance && fall->IsAlive()) {
    fall->isConveyed |= fall->item->conveying;
    if (fall->isConveyed) co_return;
    const Vec3 nextPosition = startPosition + direction * currentDistance;
    fall->MoveTo(nextPosition);
    // Added once a frame. Over a distance of 1, with a frame of .02, speed 10 and acceleration 1,
    // the piece is drawn at .2, .42, .66 and .92; the next step reaches 1.2, so the overshoot is
    // .2.
    fall->currentSpeed = std::min(fall->currentSpeed + config.fallSpeedAcceleration, config.fallMaxSpeed);
    currentDistance += oneStep();
    // Raised anew each frame, because a reader may reset the flag at any time through
    // IsSomethingFalling.
    isSomethingFalling = true;
    co_await NextFrame();
  }
  fall->overshoot = currentDistance - distance;
}

// Snaps the piece to its cell and reports it before the exit is tried. The cell is fetched first,
// as the later steps go by the cell and the piece may leave it.
void EliminateMove::Land(Fall& fall) {
  EliminateGrid* grid = fall.item->parentGrid;
  fall.FinishAt(grid->Position());
  manager_->OnOneItemFallFinish();
  manager_->PlaySound(EliminateSoundType::FallFinish, grid->Position());
  TryExitMove(grid);
  if (EliminateItem* dyed = grid->DyeItem()) manager_->GridDye(dyed);
}

void EliminateMove::TryExitMove(EliminateGrid* grid) {
  EliminateItem* item = grid ? grid->GetMatchItem() : nullptr;
  const std::optional<Vec3> exitPosition = item ? grid->Exit(item) : std::nullopt;
  // Stricter than the test for starting a fall: a cover that can fall holds the piece here even
  // when it is not locked.
  const auto holdsIt = [](const EliminateItem& cover) { return cover.freezeFall || cover.enableFall; };
  if (exitPosition && !AnyCover(*grid, holdsIt)) ExitMove(*item, *exitPosition);
}

void EliminateMove::ExitMove(EliminateItem& exitItem, Vec3 exitPosition) {
  const EliminateItemType type = exitItem.GetItemType(), targetType = exitItem.TargetType();
  isSomethingFalling = true;
  manager_->PlaySound(type, exitItem.Position(), true, -1);
  const auto display = manager_->GetTargetInfo(targetType);
  const auto name = EliminateConstant::GetFlyItemName(type, EliminateItemType::None, manager_->IsBabyItemType(type));
  const Ref<Node> copy = manager_->GetEffect(name, true);
  // All that the flight needs from the piece, its skin included, is read before ExitDestroy below.
  const EliminateItem::TargetFlyInfo from = exitItem.GetTargetFlyInfo(EliminateItemType::None);
  const Vec3 start = from.position.value_or(exitItem.Position());
  if (copy) {
    CopyBearSkin(exitItem, *copy);
    if (Node* shadow = copy->Find("shadow")) shadow->SetActive(false);
  }
  exitItem.ExitDestroy();
  // Without an effect to fly, the target is counted down at once.
  if (!copy) return manager_->FreshTarget(targetType, -1, false);

  const EliminateMoveConfig& config = EliminateMoveConfig::Instance();
  const WindUpFlight flight{.windUpTimeCost = config.targetPopTimeCost,
                            .originAngle = from.angle,
                            .originScale = from.scale,
                            .moveTimeCost = config.targetFlyTimeCost,
                            .start = start,
                            .corner = exitPosition,
                            .end = display ? display->position : exitPosition};
  // Balanced by the -1 with true when the flight ends. The -1 with false then makes the same
  // update as the path without an effect.
  manager_->FreshTarget(targetType, 1, true);
  StartRoutine(PopFly(copy, flight, [this, copy, targetType](bool isFinished, float, float) {
    // Unfinished reports only keep the falling flag raised, so the board counts as moving until
    // the copy arrives. The last report releases the copy, which the flight itself does not own.
    if (!isFinished) return void(isSomethingFalling = true);
    manager_->ReleaseEffect(copy);
    manager_->FreshTarget(targetType, -1, true);
    manager_->FreshTarget(targetType, -1, false);
  }));
}

}  // namespace EliminateModule
