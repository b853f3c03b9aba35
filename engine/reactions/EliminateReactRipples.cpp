#include "engine/reactions/ReactionSupport.h"

// Two colour balls, or a UFO, clear the whole board in a ripple.
namespace EliminateModule {

struct EliminateReact::Ripple {
  const GridTable* grids;
  bool existGrass;
  int reactionIndex;
  BoardMap<float> ruinDelays{};      // When the ripple reaches each cell, from its start.
  BoardMap<HeldItem> lockedItems{};  // Held in place, so that nothing falls ahead of the ripple.
  BoardMap<bool> alreadyDestroyedMap{};
  float ruinDelay = 0;
  bool someItemWaitToReact = false;
};

namespace {

constexpr float kRuinBallCharge = 2.4f, kRuinBallExtraHold = .2f, kRuinBallAfterglow = 2;
constexpr float kUFOCharge = 1.5f;
constexpr float kRippleSecondsPerUnit = .05f;

}  // namespace

// Without a page there is no board to clear, and the balls end without a word.
Routine EliminateReact::RuinBallReaction(Ref<EliminateItem> propItem, Ref<EliminateGrid> partnerGrid,
                                         Action onComplete) {
  const int reactionIndex = ReactionCount();
  const Ref<EliminateGrid> propGrid = propItem->parentGrid;
  const Vec3 propPosition = propGrid->Position();
  DestroyPropItem(propItem, reactionIndex, false, kNoDelay);
  const Ref<Node> ruinBallEffect = PlaceEffect(EliminateConstant::PARTICLE_EXTWO, propPosition);
  manager_->PlaySound(EliminateSoundType::ExhangeTwo, propPosition);
  for (EliminateGrid* held : {propGrid.Get(), partnerGrid.Get()}) {
    if (held) held->FallLockCountDown(kRuinBallCharge + kRuinBallExtraHold);
  }
  co_await ChargeRipple(kRuinBallCharge);

  manager_->PlaySound(EliminateSoundType::Bomb, propPosition);
  const bool existGrass = propGrid->ExistGrass() || (partnerGrid && partnerGrid->ExistGrass());
  const GridTable* grids = CurrentGrids();
  if (!grids) co_return;
  Ripple ripple{grids, existGrass, reactionIndex};
  RuinItemsAndDelay(ripple, propPosition);
  manager_->ShakeScreen(EliminateConstant::CameraShakeStrongAnimaName);
  co_await RunRipple(std::move(ripple));
  Report(onComplete);
  co_await CountDown(kRuinBallAfterglow);
  ReleaseEffect(ruinBallEffect);
  co_await NextFrame();
}

Routine EliminateReact::UFOReaction(EliminateItem* item) {
  const Vec3 position = item->Position();
  const Ref<EliminateGrid> grid = item->parentGrid;
  ShowBaseParticle(EliminateConstant::PARTICLE_UFO, position);
  co_await ChargeRipple(kUFOCharge);

  manager_->PlaySound(EliminateSoundType::Bomb, position);
  const GridTable* grids = CurrentGrids();
  if (!grids) co_return;
  Ripple ripple{grids, grid->ExistGrass()};
  RuinItemsAndDelay(ripple, position);
  manager_->ShakeScreen(EliminateConstant::CameraShakeStrongAnimaName);
  ripple.reactionIndex = ReactionCount();
  co_await RunRipple(std::move(ripple));
  co_await NextFrame();
}

Routine EliminateReact::ChargeRipple(float seconds) {
  while (seconds > 0) {
    seconds -= Time::Delta();
    somethingFlying = isReactionForDynamicStrategy = true;
    co_await NextFrame();
  }
}

// Every cell waits for the ripple by its distance from the centre, and its piece is held until then. A piece that
// another reaction holds is left to that one.
void EliminateReact::RuinItemsAndDelay(Ripple& ripple, Vec3 centerPosition) {
  for (EliminateGrid* grid : *ripple.grids) {
    ripple.ruinDelays[grid->hIndex][grid->wIndex] =
        Distance(Vec2(centerPosition), Vec2(grid->Position())) * kRippleSecondsPerUnit;
    EliminateItem* item = grid->GetMatchItem();
    if (item && item->itemLock) item = nullptr;
    if (item) item->LockItem();
    ripple.lockedItems[grid->hIndex][grid->wIndex] = item;
  }
}

// The first frame of the ripple is the one in which it starts.
Routine EliminateReact::RunRipple(Ripple ripple) {
  do {
    ripple.someItemWaitToReact = RuinItemsDestroy(ripple);
    ripple.ruinDelay += Time::Delta();
    somethingFlying = isReactionForDynamicStrategy = true;
    co_await NextFrame();
  } while (ripple.someItemWaitToReact);
  RuinGridDestroy();
}

// One frame of the ripple. Answers whether some cell is still waiting for it.
bool EliminateReact::RuinItemsDestroy(Ripple& ripple) {
  bool someItemWaitToReact = false;
  FlyList flyList;
  for (EliminateGrid* grid : *ripple.grids) {
    const int h = grid->hIndex, w = grid->wIndex;
    if (ripple.ruinDelays[h][w] > ripple.ruinDelay) {
      someItemWaitToReact = true;
      continue;
    }
    if (std::exchange(ripple.alreadyDestroyedMap[h][w], true)) continue;
    if (EliminateItem* item = ripple.lockedItems[h][w].Get()) item->UnLockItem();
    RuinOneGrid(grid, ripple, flyList);
  }
  TargetFlyReaction(flyList, false);
  return someItemWaitToReact;
}

void EliminateReact::RuinOneGrid(EliminateGrid* grid, const Ripple& ripple, FlyList& flyList) {
  const EliminateGrid::Items items = grid->TryPropDestroy(EliminateItemType::Exchange);
  if (!items.empty() && ripple.existGrass && grid->CanSpreadGrass()) grid->SpreadGrass();
  for (const HeldItem& held : std::vector<HeldItem>(items.begin(), items.end())) {
    EliminateItem* item = held.Alive();
    if (!item || TryFireProp(item) || item->GetItemType() == EliminateItemType::DyeBag) continue;
    PropDestroyItem(item, EliminateItemType::Exchange, flyList, ripple.reactionIndex);
  }
  if (EliminateItem* bag = ExposedDyeBag(grid)) ReactionDyeItem(bag, ripple.reactionIndex);
  grid->RemoveClapBoard(std::bind_front(&EliminateReact::OnOneClapboardDestroyed, this));
}

// The page hears of a hit on every place of the board, the holes among them.
void EliminateReact::RuinGridDestroy() const {
  for (int h = 0; h < kMaxGridHeight; ++h) {
    for (int w = 0; w < kMaxGridWidth; ++w) ReportGridHit({h, w});
  }
}

}  // namespace EliminateModule
