#include "engine/reactions/ReactionSupport.h"

// Two colour balls, or a UFO, clear the whole board in a ripple.
namespace EliminateModule {

struct EliminateReact::Ripple {
  struct Cell {
    EliminateGrid* grid;
    float delay;
    HeldItem lockedItem;  // Held in place, so that nothing falls ahead of the ripple.
  };

  bool existGrass;
  int reactionIndex;
  std::vector<Cell> waiting;
  float ruinDelay = 0;
};

namespace {

constexpr float kRuinBallCharge = 2.4f, kRuinBallExtraHold = .2f, kRuinBallAfterglow = 2;
constexpr float kUFOCharge = 1.5f;
constexpr float kRippleSecondsPerUnit = .05f;

}  // namespace

Routine EliminateReact::RuinBallReaction(Ref<EliminateItem> propItem, Ref<EliminateGrid> partnerGrid,
                                         Action onComplete) {
  const int reactionIndex = ReactionCount();
  const Ref<EliminateGrid> grid = propItem->parentGrid;
  DestroyPropItem(propItem, reactionIndex, false, kNoDelay);
  const Ref<Node> glow = PlaceEffect(EliminateConstant::PARTICLE_EXTWO, grid->Position());
  manager_->PlaySound(EliminateSoundType::ExhangeTwo, grid->Position());
  for (EliminateGrid* held : {grid.Get(), partnerGrid.Get()}) {
    if (held) held->FallLockCountDown(kRuinBallCharge + kRuinBallExtraHold);
  }
  co_await ChargeRipple(kRuinBallCharge);

  co_await RunRipple(grid->Position(), grid->ExistGrass() || (partnerGrid && partnerGrid->ExistGrass()), reactionIndex);
  Report(onComplete);
  co_await CountDown(kRuinBallAfterglow);
  ReleaseEffect(glow);
}

Routine EliminateReact::UFOReaction(EliminateItem* item) {
  const Vec3 position = item->Position();
  const Ref<EliminateGrid> grid = item->parentGrid;
  ShowBaseParticle(EliminateConstant::PARTICLE_UFO, position);
  co_await ChargeRipple(kUFOCharge);
  co_await RunRipple(position, grid->ExistGrass(), ReactionCount());
}

Routine EliminateReact::ChargeRipple(float seconds) {
  for (; seconds > 0; seconds -= Time::Delta()) {
    somethingFlying_ = isReactionForDynamicStrategy_ = true;
    co_await NextFrame();
  }
}

Routine EliminateReact::RunRipple(Vec3 centerPosition, bool existGrass, int reactionIndex) {
  manager_->PlaySound(EliminateSoundType::Bomb, centerPosition);
  const GridTable* grids = CurrentGrids();
  if (!grids) co_return;
  Ripple ripple{existGrass, reactionIndex};
  for (EliminateGrid* grid : *grids) {
    // A piece that another reaction holds is left to that one.
    EliminateItem* item = grid->GetMatchItem();
    if (item && item->itemLock) item = nullptr;
    if (item) item->LockItem();
    ripple.waiting.push_back(
        {grid, Distance(Vec2(centerPosition), Vec2(grid->Position())) * kRippleSecondsPerUnit, item});
  }
  manager_->ShakeScreen("strong");

  while (!ripple.waiting.empty()) {
    RuinItemsDestroy(ripple);
    ripple.ruinDelay += Time::Delta();
    somethingFlying_ = isReactionForDynamicStrategy_ = true;
    co_await NextFrame();
  }
  for (int h = 0; h < kMaxGridHeight; ++h) {
    for (int w = 0; w < kMaxGridWidth; ++w) ReportGridHit({h, w});
  }
}

// One frame of the ripple.
void EliminateReact::RuinItemsDestroy(Ripple& ripple) {
  FlyList flyList;
  for (const Ripple::Cell& cell : std::exchange(ripple.waiting, {})) {
    if (cell.delay > ripple.ruinDelay) {
      ripple.waiting.push_back(cell);
      continue;
    }
    if (EliminateItem* item = cell.lockedItem.Get()) item->UnLockItem();
    RuinOneGrid(cell.grid, ripple, flyList);
  }
  TargetFlyReaction(flyList, false);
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

}  // namespace EliminateModule
