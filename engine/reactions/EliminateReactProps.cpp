/*
 * Decides when and how a prop goes off. A reaction is held through its delay with its pieces
 * locked, checked again, and then handed to the routine for its type, which reports completion.
 * Props struck directly skip that wait and fire at once. The single-cell hit used by missiles and
 * by the player's line tools is here too, and it can set off further props in turn. Since a blast
 * can destroy pieces that are still waiting, they are kept in holders and looked at again before
 * use.
 */
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateParticle.h"
#include "engine/reactions/EliminateScore.h"
#include "engine/reactions/ReactionSupport.h"

// Firing props: by a move, by another prop, and by the player's tools.
namespace EliminateModule {
namespace {

using enum EliminateReactType;

constexpr float kCannonBelowBoard = 1.6f * kGridSideSize;

// An empty table gives the largest float, so callers need at least one cell.
float LowestCellY(const GridTable& grids) {
  float lowest = std::numeric_limits<float>::max();
  for (const EliminateGrid* grid : grids) lowest = std::min(lowest, grid->Position().y);
  return lowest;
}

}  // namespace

void EliminateReact::PropReactions(const Reactions& reacts, float stagger, const Action& onComplete) {
  // Points into the caller's list, which is fine only within this call; the routine started below
  // gets its own copy of the reaction.
  std::vector<std::pair<const EliminateReactInfo*, HeldItem>> ready;
  for (const EliminateReactInfo& react : reacts) {
    if (react.propItem && react.propItem->CanDestroy(EliminateItemType::All))
      ready.emplace_back(&react, react.propItem.Get());
  }
  if (ready.empty()) Report(onComplete);
  const Action onOneComplete = AfterAll(int(ready.size()), onComplete);
  for (const auto& [react, prop] : ready) {
    // The blast of an earlier prop of the list may have fired it already.
    if (!prop.Alive()) {
      // A prop that is gone must still be counted. Of three ready props with one already fired,
      // two reactions start and the third report is made here.
      onOneComplete();
      continue;
    }
    StartRoutine(DelayPropReaction(stagger > 0 ? Random::Range(0.f, stagger) : kNoDelay, *react, {}, onOneComplete));
  }
}

// Fires the piece at once if it is a prop that is free to fire.
bool EliminateReact::TryFireProp(EliminateItem* item) {
  // A null piece or one that isn't a prop gives false, which leaves the caller to destroy it in
  // the ordinary way. True means that the reaction has started, not that it is over.
  if (!item) return false;
  const EliminateReactInfo react = manager_->Combine(item, nullptr);
  if (react.reactType == none) return false;
  StartRoutine(DelayPropReaction(kNoDelay, react, {}, nullptr));
  return true;
}

Routine EliminateReact::DelayPropReaction(float delay, EliminateReactInfo react, PropTrigger trigger,
                                          Action onComplete) {
  // Holders rather than plain pointers, since either piece may be destroyed during the delay.
  const HeldItem heldProp = react.propItem.Get(), heldMix = react.mixItem.Get();
  for (EliminateItem* item : {heldProp.Get(), heldMix.Get()}) {
    // Keeps both pieces from being used elsewhere until the delay is over.
    if (item) item->LockItem();
  }
  co_await CountDown(delay);

  EliminateItem *prop = heldProp.Get(), *mix = heldMix.Get();
  // The locks taken above come off before CanDestroy is asked, so the answer doesn't hang on this
  // routine's own lock.
  if (mix) mix->UnLockItem();
  if (prop) {
    prop->UnLockItem();
    prop->ExchangeShineOver();
  }
  // The reaction is dropped but still reported, because a caller may be counting several of them.
  if (!prop || !prop->CanDestroy(EliminateItemType::All)) {
    Report(onComplete);
    co_return;
  }

  prop->LockItem();
  // Read before the partner is destroyed below; the reactions need its cell for grass and
  // direction.
  EliminateGrid* partnerGrid = mix ? mix->parentGrid.Get() : nullptr;
  // What a lone colour ball was swapped with is a plain piece, which is shot like the rest of its colour.
  if (react.reactType != exchangeBall) DestroyMixPropItem(mix);
  if (react.reactType == lineBomb) {
    // Awaited here, so its score is counted after it ends, while the other reactions are only
    // started. The flag is true when both props lie in the same row.
    co_await LineBombReaction(prop, partnerGrid && partnerGrid->hIndex == prop->parentGrid->hIndex, onComplete);
  } else {
    PlayPropReaction(react, partnerGrid, trigger, onComplete);
  }
  if (!trigger.isExchangeReact) manager_->score.CountReactionScore(react.reactType, !trigger.isStepToProp);
}

void EliminateReact::PlayPropReaction(const EliminateReactInfo& react, EliminateGrid* partnerGrid,
                                      const PropTrigger& trigger, const Action& onComplete) {
  EliminateItem* prop = react.propItem;
  // Read up front, because consuming the prop comes before the lines that start from its cell.
  EliminateGrid* grid = prop->parentGrid;
  switch (react.reactType) {
    case missle:
    case horizonMissle:
    case verticalMissle:
    case bombMissle: return MissleReaction(react, trigger.isExchangeReact, onComplete);
    case trippleMissle: return TrippleMissleReaction(prop, partnerGrid, onComplete);
    case horizon: ConsumeProp(prop, true); return HorizonReaction(grid->Place(), true, onComplete);
    case vertical: ConsumeProp(prop, true); return VerticalReaction(grid->Place(), true, onComplete);
    case cross: {
      // One prop fires two lines, so it is consumed once and onComplete waits for both.
      const Action onOneComplete = AfterAll(2, onComplete);
      ConsumeProp(prop, true);
      HorizonReaction(grid->Place(), true, onOneComplete);
      return VerticalReaction(grid->Place(), true, onOneComplete);
    }
    case bomb: return BombReaction(react, !trigger.isExchangeReact, trigger.reactionIndex, onComplete);
    case bigBomb: return BombBombReaction(prop, onComplete);
    case exchangeBall:
    case missleBall:
    case lineBall:
    case bombBall: StartRoutine(ExchangeBallReaction(react, nullptr, onComplete)); return;
    case ruinBall: StartRoutine(RuinBallReaction(prop, partnerGrid, onComplete)); return;
    // Undoes the lock DelayPropReaction has just taken, and reports so that the caller's count
    // goes on.
    default: prop->UnLockItem(); return Report(onComplete);
  }
}

void EliminateReact::ConsumeProp(EliminateItem* propItem, bool destroyDirectly) {
  // Type and position are read first, since the item may be gone after the call below. The bonus
  // is added only if the prop was really destroyed.
  const EliminateItemType type = propItem->itemType;
  const Vec3 position = propItem->Position();
  if (DestroyPropItem(propItem, ReactionCount(), destroyDirectly, kHitDelay)) {
    AddBonusCountAfterPropReact(type, position);
  }
}

// Fires a prop that was struck directly: at once, and for no score.
void EliminateReact::Detonate(EliminateItem* prop) {
  // Tells later whether the prop has survived what was started in between; the plain pointer is
  // used again only if it has.
  const HeldItem held = prop;
  const EliminateItemType type = prop->itemType;
  EliminateGrid* grid = prop->parentGrid;
  if (type == EliminateItemType::Missle) MissleReaction(grid, missle, false, nullptr);
  if (type == EliminateItemType::Exchange) {
    // Asked while the prop still exists, since the ball's reaction is built from it. A missile
    // needs only the cell, so it is launched through the overload that doesn't consume the prop.
    const EliminateReactInfo react = manager_->Combine(prop, nullptr);
    if (react.reactType == exchangeBall) StartRoutine(ExchangeBallReaction(react, nullptr, nullptr));
  }
  if (held.Get() && prop->ForceDestroy(kNoReaction, kNoDelay)) AddBonusCountAfterPropReact(type, grid->Position());
  // These hit their own cell without delay, so the prop must be gone by now or it would fire again.
  if (type == EliminateItemType::Horizon) HorizonReaction(grid->Place(), true, nullptr);
  if (type == EliminateItemType::Vertical) VerticalReaction(grid->Place(), true, nullptr);
  if (type == EliminateItemType::Bomb)
    BombReaction(grid->hIndex, grid->wIndex, grid->Position(), true, kNoReaction, nullptr);
}

void EliminateReact::DestroyOneGridOneLife(EliminateGrid* grid, EliminateItemType destroyType, int reactionIndex) {
  const EliminateGrid::Items struck = grid->TryNormalDestroy(destroyType);
  if (!struck.empty()) {
    FlyList flyList;
    // Copied into holders, because firing one piece can destroy another of the same cell before
    // its turn; Alive then gives null and it is passed over.
    for (const HeldItem& held : std::vector<HeldItem>(struck.begin(), struck.end())) {
      EliminateItem* item = held.Alive();
      if (item && IsProp(item->itemType)) {
        Detonate(item);
      } else if (item) {
        PropDestroyItem(item, destroyType, flyList, reactionIndex);
      }
    }
    grid->FallLockCountDown(MoveConfig().itemDestroyLockGridFall);
    TargetFlyReaction(flyList, false);
  } else if (EliminateItem* bag = ExposedDyeBag(grid)) {
    ReactionDyeItem(bag, ReactionCount());
  }
  // Reported even if nothing in the cell was struck.
  ReportGridHit(grid->Place());
}

// The brush or the cannon. Its effect sets the pace: a cell is hit once the moving part has passed it, at most one a
// frame. Without that part nothing holds the hits back.
Routine EliminateReact::UILineReaction(Ref<EliminateGrid> grid, bool isHorizon, Action onComplete) {
  const GridTable* grids = CurrentGrids();
  if (!grids) co_return;
  Grids lineList;
  // Cells keep the order of the table. The loop below compares positions upwards along the axis,
  // so the hits follow the tool when that order rises with it.
  for (EliminateGrid* cell : *grids) {
    if (isHorizon ? cell->hIndex == grid->hIndex : cell->wIndex == grid->wIndex) lineList.push_back(cell);
  }
  const int axis = isHorizon ? 0 : 1;
  Vec3 start(Vec2(grid->Position()), 0);
  // The brush enters at the left edge of the screen and the cannon from below the lowest cell; the
  // other coordinate stays that of the chosen cell.
  start[axis] = isHorizon ? manager_->GetScreenCornerPosition(EliminateSceneCorner::TopLeft).x
                          : LowestCellY(*grids) - kCannonBelowBoard;
  const EliminateParticle* tool = ShowBaseParticle(
      isHorizon ? EliminateConstant::PARTICLE_UIP_BRUSH : EliminateConstant::PARTICLE_UIP_CANNON, start);
  const Ref<Node> hook = tool ? tool->GetPropMoveHook() : nullptr;
  co_await NextFrame();

  // One index for the whole line, so its hits count as a single reaction.
  const int reactionIndex = ReactionCount();
  // With the hook at 2.5 and cells at 1, 2 and 3, the first two are hit in successive frames and
  // the third waits until the hook reaches 3. If the hook vanishes or turns inactive, the rest
  // follow at one a frame.
  for (EliminateGrid* cell : lineList) {
    while (hook && hook->IsActiveInScene() && hook->Position()[axis] < cell->Position()[axis]) co_await NextFrame();
    DestroyOneGridOneLife(cell, EliminateItemType::Missle, reactionIndex);
    co_await NextFrame();
  }
  Report(onComplete);
  isReactionForDynamicStrategy = true;
}

}  // namespace EliminateModule
