#include "engine/reactions/ReactionSupport.h"
#include "platform/base/OrderedMap.h"

// Spreading a blast over its area, and the lines and bombs that are little more than that.
namespace EliminateModule {

// One blast on its way through its cells.
struct EliminateReact::Spread {
  EliminateItemType propType;
  int reactionIndex;
  bool isGatherPop;  // The pieces' count pop-ups give way to one for the whole blast.
  DestroyedCallback onComplete;
  size_t completeLeft = 0;
  ItemTypes destroyItemList;
};

namespace {

using enum EliminateDirection;

constexpr float kEchoDelay = .1f, kEchoStrength = .9f;
// When the merge effects of a bomb with a line, or with another bomb, burst.
constexpr float kMergeTime = .56f;
constexpr float kUnlimitedBeam = std::numeric_limits<float>::max();

// The cells just outside a blast, which only shake.
class Tremor {
 public:
  explicit Tremor(const GridTable& grids) : grids_(grids) {}

  void MarkBlasted(GridPosition at) { propEfectGrids_[at.h][at.w] = true; }
  void CountPropInfluencedGrids(GridPosition from, const AreaCell& cause) {
    const EliminateGrid* source = grids_.At(from);
    if (!source) return;
    for (const EliminateDirection side : kNeighborSides) {
      EliminateGrid* grid = grids_.At(from + StepToward(side));
      if (!grid || source->ExistClapBoard(side) || propEfectGrids_[grid->hIndex][grid->wIndex]) continue;
      shakes_.push_back({grid, cause.delay + kEchoDelay, cause.wave * kEchoStrength});
    }
  }
  void Play(Vec3 centerPosition) const {
    for (const Shake& shake : shakes_) shake.grid->Wave(centerPosition, shake.wave, shake.delay);
  }

 private:
  struct Shake {
    EliminateGrid* grid;
    float delay, wave;
  };

  const GridTable& grids_;
  BoardMap<bool> propEfectGrids_{};
  std::vector<Shake> shakes_;
};

// Adds one side of a line's sweep, and answers how far its beam may run. Grass is carried outward from wherever the
// sweep meets it. Fences are broken past the edge too, so that one facing off the board counts as covered.
float AddSweepSide(const GridTable& grids, GridPosition center, EliminateDirection direction, PropArea::Area& swept,
                   PropArea::Area& fenced) {
  bool carriesGrass = swept.front().includeGrass, isOnBoard = true;
  float beam = 0;
  for (AreaCell cell : PropArea::Ray(direction)) {
    fenced.push_back(cell);
    const GridPosition at = center + cell.offset;
    isOnBoard = isOnBoard && IsOnBoard(at.h, at.w);
    if (!isOnBoard) continue;
    const EliminateGrid* grid = grids.At(at);
    cell.includeGrass = carriesGrass = carriesGrass || (grid && grid->ExistGrass());
    swept.push_back(cell);
    if (grid && grid->ExistLineStopper()) return beam;
    beam += kGridSideSize;
  }
  return kUnlimitedBeam;
}

}  // namespace

// Which pieces a cell loses is settled now; they are hit when the cell's delay has run out.
void EliminateReact::SpreadPropEffect(const Area& area, GridPosition center, EliminateItemType propType,
                                      int reactionIndex, bool isGatherPop, DestroyedCallback onComplete) {
  const GridTable* grids = CurrentGrids();
  if (!grids) return;
  const Vec3 centerPosition = manager_->GetGridPosition(center.h, center.w);
  const auto spread = std::make_shared<Spread>(Spread{propType, reactionIndex, isGatherPop, std::move(onComplete)});
  Tremor tremor(*grids);
  tremor.CountPropInfluencedGrids(center, area.front());

  std::vector<std::vector<HeldItem>> victims(area.size());
  float fallLock = MoveConfig().propReactLockGridFall;
  for (size_t i = 0; i < area.size(); ++i) {
    const AreaCell& cell = area[i];
    EliminateGrid* grid = grids->At(center + cell.offset);
    if (!grid) continue;
    if (cell.includeGrass && grid->CanSpreadGrass()) StartRoutine(DelaySpreadOneGridGrass(grid, cell.delay));
    tremor.MarkBlasted(grid->Place());
    if (cell.offset != GridPosition{}) grid->Wave(centerPosition, cell.wave, cell.delay);
    const EliminateGrid::Items items = grid->TryPropDestroy(propType);
    victims[i].assign(items.begin(), items.end());
    if (std::any_of(items.begin(), items.end(), std::mem_fn(&EliminateItem::EnableSpreadInfluence))) {
      tremor.CountPropInfluencedGrids(grid->Place(), cell);
    }
    if (EliminateItem* bag = ExposedDyeBag(grid)) StartRoutine(ReactionDyeItem(bag, cell.delay, reactionIndex));
    if (items.empty()) continue;
    fallLock = std::max(fallLock, cell.delay);
    ++spread->completeLeft;
  }

  const bool hitsNothing = spread->completeLeft == 0;
  for (size_t i = 0; i < area.size(); ++i) {
    const GridPosition at = center + area[i].offset;
    if (!IsOnBoard(at.h, at.w)) continue;
    EliminateGrid* grid = grids->At(at);
    if (grid) grid->FallLockCountDown(fallLock);
    if (!victims[i].empty()) StartRoutine(DelayPropOneGridEffect(std::move(victims[i]), area[i], grid, spread));
    ReportGridHit(at);
  }
  tremor.Play(centerPosition);
  if (hitsNothing) spread->onComplete({});
}

// A prop in the cell is not destroyed by the blast: it fires, which is how chains run.
Routine EliminateReact::DelayPropOneGridEffect(std::vector<HeldItem> effectItems, AreaCell cell,
                                               Ref<EliminateGrid> effectGrid, std::shared_ptr<Spread> spread) {
  co_await CountDown(cell.delay, &isReactionForDynamicStrategy);
  Reactions props;
  FlyList flyList;
  for (const HeldItem& held : effectItems) {
    EliminateItem* item = held.Alive();
    if (!item) continue;
    if (EliminateReactInfo react = manager_->Combine(item, nullptr); react.reactType != EliminateReactType::none) {
      props.push_back(std::move(react));
      continue;
    }
    const EliminateItemType type = item->GetItemType();
    if (spread->isGatherPop) item->SetPop(true);
    if (PropDestroyItem(item, spread->propType, flyList, spread->reactionIndex)) {
      spread->destroyItemList.push_back(type);
    } else {
      item->SetPop(false);
    }
  }
  TargetFlyReaction(flyList, false);
  if (!props.empty()) {
    if (cell.includeGrass && effectGrid->CanSpreadGrass()) effectGrid->SpreadGrass();
    PropReactions(props, kNoDelay, nullptr);
  }
  if (--spread->completeLeft == 0) spread->onComplete(spread->destroyItemList);
}

Routine EliminateReact::DelaySpreadOneGridGrass(Ref<EliminateGrid> oneGrid, float delay) {
  co_await CountDown(delay);
  oneGrid->SpreadGrass();
}

// The report of a blast that shows one count pop-up for each kind it destroyed.
EliminateReact::DestroyedCallback EliminateReact::PropDestroyItemPop(Vec3 position, Action onComplete) {
  return [this, position, onComplete = std::move(onComplete)](const ItemTypes& destroyed) {
    OrderedMap<EliminateItemType, int> counts;
    for (const EliminateItemType type : destroyed) ++counts[type];
    for (const auto& [type, count] : counts) ShowCountPop(type, count, position);
    Report(onComplete);
  };
}

Routine EliminateReact::ReactionDyeItem(HeldItem dyeItem, float delay, int reactionIndex) {
  dyeItem.Get()->LockItem();
  co_await CountDown(delay);
  if (EliminateItem* bag = dyeItem.Get()) {
    bag->UnLockItem();
    ReactionDyeItem(bag, reactionIndex);
  }
}

// Only a colour can burst a dye bag, so a blast is given one at random.
void EliminateReact::ReactionDyeItem(EliminateItem* dyeItem, int reactionIndex) {
  const size_t color = DrawDye(dyeRates, dyeRateTotalCount).value_or(0);
  FlyList flyList;
  NormalDestroyItem(dyeItem, Offset(EliminateItemType::Match1, int(color)), flyList, reactionIndex);
  TargetFlyReaction(flyList, false);
}

// A fence breaks when the area covers the cells on both its sides, at the delay of the first of them.
void EliminateReact::DestroyCoveredClapBoards(const Area& area, GridPosition center) {
  const GridTable* grids = CurrentGrids();
  if (!grids) return;
  // The board with a border all round, so that a fence on the edge can be tested against the cell beyond it.
  PaddedMap<bool> propCoveredOutRangeArea{};
  PaddedMap<float> propCoveredOutRangeDelay{};
  for (const AreaCell& cell : area) {
    const GridPosition at = center + cell.offset + GridPosition{1, 1};
    if (size_t(at.h) >= propCoveredOutRangeArea.size() || size_t(at.w) >= propCoveredOutRangeArea[0].size()) continue;
    propCoveredOutRangeArea[at.h][at.w] = true;
    propCoveredOutRangeDelay[at.h][at.w] = cell.delay;
  }
  std::vector<FencedGrid> fenced;
  for (EliminateGrid* grid : *grids) {
    const int h = grid->hIndex + 1, w = grid->wIndex + 1;
    if (!propCoveredOutRangeArea[h][w]) continue;
    std::vector<EliminateDirection> sides = grid->CoveredClapBoard(propCoveredOutRangeArea);
    if (!sides.empty()) fenced.push_back({grid, std::move(sides), propCoveredOutRangeDelay[h][w]});
  }
  if (!fenced.empty()) StartRoutine(DelayDestroyClapboard(std::move(fenced)));
}

// The time is added up frame by frame, so a delay of a whole number of frames is met on that frame.
Routine EliminateReact::DelayDestroyClapboard(std::vector<FencedGrid> fenced) {
  std::vector<bool> isDone(fenced.size());
  for (float time = 0;; time += Time::Delta()) {
    bool isWaiting = false;
    for (size_t i = 0; i < fenced.size(); ++i) {
      if (isDone[i]) continue;
      if (fenced[i].delay > time) {
        isWaiting = true;
        continue;
      }
      isDone[i] = true;
      if (fenced[i].grid) {
        fenced[i].grid->RemoveClapBoard(fenced[i].sides,
                                        std::bind_front(&EliminateReact::OnOneClapboardDestroyed, this));
      }
    }
    if (!isWaiting) co_return;
    co_await NextFrame();
  }
}

void EliminateReact::OnOneClapboardDestroyed(Node* clapboard) {
  ShowBaseParticle(EliminateConstant::PARTICLE_OB_PILLAR, clapboard->Position());
}

void EliminateReact::HorizonReaction(GridPosition center, bool shouldPlaySound, const Action& onComplete) {
  SweepLine(EliminateItemType::Horizon, center, shouldPlaySound, onComplete);
}

void EliminateReact::VerticalReaction(GridPosition center, bool shouldPlaySound, const Action& onComplete) {
  SweepLine(EliminateItemType::Vertical, center, shouldPlaySound, onComplete);
}

// The centre may lie off the board.
void EliminateReact::SweepLine(EliminateItemType lineType, GridPosition center, bool shouldPlaySound,
                               const Action& onComplete) {
  const Vec3 position = manager_->GetGridPosition(center.h, center.w);
  if (shouldPlaySound) manager_->PlaySound(EliminateSoundType::Line, position);
  const GridTable* grids = CurrentGrids();
  if (!grids) return;

  const bool isRow = lineType == EliminateItemType::Horizon;
  const EliminateGrid* centerGrid = grids->At(center);
  Area swept{{.wave = 1, .includeGrass = centerGrid && centerGrid->ExistGrass()}};
  Area fenced = swept;
  const float forward = AddSweepSide(*grids, center, isRow ? Right : Up, swept, fenced);
  const float backward = AddSweepSide(*grids, center, isRow ? Left : Down, swept, fenced);
  const std::string_view beam =
      IsLowEndDevice() ? (isRow ? EliminateConstant::PARTICLE_LINE_HORA : EliminateConstant::PARTICLE_LINE_VERA)
                       : (isRow ? EliminateConstant::PARTICLE_LINE_HOR : EliminateConstant::PARTICLE_LINE_VER);
  ShowBaseParticle(beam, position, {.distance = forward, .oppositeDistance = backward});

  const int reactionIndex = ReactionCount();
  DestroyCoveredClapBoards(fenced, center);
  SpreadPropEffect(swept, center, lineType, reactionIndex, false, [onComplete](auto&) { Report(onComplete); });
}

// Three lines along the axis of the swap, and then three across it.
Routine EliminateReact::LineBombReaction(Ref<EliminateItem> propItem, bool isInOneRow, Action onComplete) {
  const Ref<EliminateGrid> grid = propItem->parentGrid;
  DestroyPropItem(propItem, ReactionCount(), true, kHitDelay);
  manager_->PlaySound(EliminateSoundType::LineBomb, grid->Position());
  // Nothing else need be busy meanwhile, and the move must not end before its blast.
  co_await CountDown(kMergeTime, &somethingFlying);
  manager_->ShakeScreen(EliminateConstant::CameraShakeAnimaName);

  const Action onOneComplete = AfterAll(6, onComplete);
  const auto sweep = [&](bool isRow, int offset, bool withSound) {
    const GridPosition center = grid->Place() + StepToward(isRow ? Up : Right) * offset;
    SweepLine(isRow ? EliminateItemType::Horizon : EliminateItemType::Vertical, center, withSound, onOneComplete);
  };
  for (const int offset : {0, 1, -1}) sweep(isInOneRow, offset, false);
  for (const int offset : {1, 0, -1}) sweep(!isInOneRow, offset, offset == 1);
}

// The prop's own cell, at the place where it stood.
void EliminateReact::BombReaction(const EliminateReactInfo& reactInfo, bool shouldShakeScreen, int reactionIndex,
                                  const Action& onComplete) {
  EliminateItem* propItem = reactInfo.propItem;
  const GridPosition center = propItem->parentGrid->Place();
  const Vec3 position = propItem->Position();
  ConsumeProp(propItem, true);
  BombReaction(center.h, center.w, position, shouldShakeScreen, reactionIndex, onComplete);
}

// The explosion and the count pops show at `position`. A `reactionIndex` below 0 takes a new one.
void EliminateReact::BombReaction(int centerH, int centerW, Vec3 position, bool shouldShakeScreen, int reactionIndex,
                                  const Action& onComplete) {
  if (shouldShakeScreen) manager_->ShakeScreen(EliminateConstant::CameraShakeWeakAnimaName);
  ShowBaseParticle(IsLowEndDevice() ? EliminateConstant::PARTICLE_BOMB_A : EliminateConstant::PARTICLE_BOMB,
                   Vec3(Vec2(position), 0));
  const GridTable* grids = CurrentGrids();
  if (!grids) return;
  const GridPosition center{centerH, centerW};
  const EliminateGrid* centerGrid = grids->At(center);
  const Area area = PropArea::WithGrass(PropArea::Bomb(), centerGrid && centerGrid->ExistGrass());
  if (reactionIndex < 0) reactionIndex = ReactionCount();
  DestroyCoveredClapBoards(area, center);
  manager_->PlaySound(EliminateSoundType::Bomb, manager_->GetGridPosition(centerH, centerW));
  SpreadPropEffect(area, center, EliminateItemType::Bomb, reactionIndex, true,
                   PropDestroyItemPop(position, onComplete));
}

// The swap has shown the explosion already.
void EliminateReact::BombBombReaction(EliminateItem* propItem, const Action& onComplete) {
  EliminateGrid* grid = propItem->parentGrid;
  const int reactionIndex = ReactionCount();
  DestroyPropItem(propItem, reactionIndex, false, kHitDelay);
  StartRoutine(DelayShakeScreen(kMergeTime, std::string(EliminateConstant::CameraShakeStrongAnimaName)));
  manager_->PlaySound(EliminateSoundType::BombBomb, grid->Position());
  if (!CurrentGrids()) return;
  const Area area = PropArea::WithGrass(PropArea::BigBomb(), grid->ExistGrass());
  DestroyCoveredClapBoards(area, grid->Place());
  SpreadPropEffect(area, grid->Place(), EliminateItemType::Bomb, reactionIndex, true,
                   PropDestroyItemPop(grid->Position(), onComplete));
}

}  // namespace EliminateModule
