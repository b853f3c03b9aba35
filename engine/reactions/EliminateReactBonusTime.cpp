#include "engine/reactions/ReactionSupport.h"
#include "engine/reactions/UnCoverMap.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

constexpr float kLeaveStagger = .3f, kFireStagger = .1f, kFireDelay = .2f;
constexpr size_t kMostForcedCells = 9;
constexpr float kFirstCoinDelay = .05f, kCoinStagger = .1f;
constexpr std::array kBonusCoins{1, 2, 2, 3, 5};

struct MoveProp {
  EliminateItemType type;
  EliminateGrid* grid;
};

// A kind that finds no free cell is out of the draw, and the drawing goes on until none is left, so the number of
// draws, and with it every later one, does not depend on when the board ran out of free cells. When too many moves find
// no cell of their own, they all wait for the next round.
std::vector<MoveProp> ChooseMoveProps(UnCoverMap map, size_t moves) {
  const std::vector kinds{Missle, Horizon, Vertical, Bomb};
  std::vector<EliminateItemType> candidates = kinds;
  std::vector<MoveProp> props;
  while (!candidates.empty() && props.size() < moves) {
    const EliminateItemType kind = PickAtRandom(candidates);
    EliminateGrid* grid = map.GetGridFromUnCoverMap();
    if (!grid) {
      std::erase(candidates, kind);
      continue;
    }
    map.SetUnCoverMap(kind, grid->Place());
    props.push_back({kind, grid});
  }
  if (const size_t missing = moves - props.size(); missing <= kMostForcedCells) {
    for (EliminateGrid* grid : map.ForceGetGridFromUnCoverMap(missing)) props.push_back({PickAtRandom(kinds), grid});
  }
  return props;
}

}  // namespace

// The moves leave the counter one by one, and begin to fire once the last has left.
void EliminateReact::SetInteractionToProps(const BoardMap<bool>& canGenerateMap) {
  const GridTable* grids = CurrentGrids();
  if (!grids) return;
  const size_t moves = size_t(std::max(manager_->GetInteractionCountDown(), 0));
  const std::vector<MoveProp> props = ChooseMoveProps(UnCoverMap(*grids, canGenerateMap), moves);
  for (size_t i = 0; i < props.size(); ++i) {
    const float leaves = kLeaveStagger * (i + 1), fires = kLeaveStagger * props.size() + kFireStagger * i;
    StartRoutine(DelayChangePropAndReaction(leaves, fires - leaves, props[i].type, props[i].grid));
  }
  isWinPropReact = true;
}

Routine EliminateReact::DelayChangePropAndReaction(float preDelay, float delay, EliminateItemType propType,
                                                   Ref<EliminateGrid> replaceGrid) {
  co_await CountDown(preDelay, &isWinPropReact);
  if (manager_->isWinBonusTimeEnd) co_return;
  isWinPropReact = true;
  manager_->MinusOneInteractionShow();
  const Vec3 start = manager_->GetInteractionShowPosition(), end = replaceGrid->Position();
  manager_->PlaySound(EliminateSoundType::StepToProp, start);

  const Ref<Node> spark = manager_->GetEffect(EliminateConstant::STEP_TO_PROP, false);
  const auto progress = [this, spark, propType, replaceGrid, delay](bool isDone, float, float) {
    isWinPropReact = true;
    if (!isDone) return;
    ReleaseEffect(spark);
    if (!manager_->isWinBonusTimeEnd) LandMoveProp(propType, replaceGrid, delay);
  };
  if (spark) {
    manager_->InteractionToPropFly(start, (start + end) / 2.f, end, spark, kNoDelay, progress);
  } else {
    progress(true, 1, 0);
  }
}

void EliminateReact::LandMoveProp(EliminateItemType propType, EliminateGrid* grid, float delay) {
  if (EliminateItem* standing = grid->GetMatchItem(); standing && !TryFireProp(standing)) {
    standing->ForceDestroy(kNoReaction, kNoDelay);
  }
  EliminateItem* prop = TakeItem(propType);
  Displace(grid, prop->layer);
  grid->ReplaceItem(prop, true, false, true);
  ShowBaseParticle(EliminateConstant::PARTICLE_TOPP, grid->Position(), {.hook = prop->GetNode()});
  manager_->PlaySound(EliminateSoundType::Synthetic, grid->Position());
  CountAndShowSyntheticPop(propType, grid->Position());
  prop->Born(true, false, true);

  EliminateReactInfo react;
  react.reactType = SingleReactionOf(propType);
  react.propItem = prop;
  StartRoutine(DelayPropReaction(delay + kFireDelay, react, {.isStepToProp = true}, nullptr));
}

// A prop that fires in bonus time sends coins to the bonus counter, unless coins are what the level is played for.
void EliminateReact::AddBonusCountAfterPropReact(EliminateItemType propType, Vec3 position) {
  if (!manager_->isWin || manager_->isWinBonusTimeEnd || manager_->ExistCoinTarget()) return;
  // Every coin's copy is taken now, in order, though it waits out of sight until its turn comes.
  for (int i = 0; i < kBonusCoins.at(PropIndex(propType)); ++i) {
    ++bonusCoinsOnTheWay_;
    StartRoutine(DelayOneBonusCoinFly(TakeFlyCopy(Coin), kFirstCoinDelay + kCoinStagger * i, position,
                                      TargetFlyCorner(position, 1), manager_->GetBonusUIPosition()));
  }
}

Routine EliminateReact::DelayOneBonusCoinFly(Ref<Node> flyGO, float delay, Vec3 start, Vec3 corner, Vec3 end) {
  co_await CountDown(delay, &somethingFlying);
  const FlyInfo flight{.targetType = Coin, .position = start, .flyType = EliminateFlyType::TargetPop};
  OneTargetFlyReaction(flyGO, flight, corner, end, [this] {
    --bonusCoinsOnTheWay_;
    manager_->AddBonusCount(1);
  });
}

int EliminateReact::PropCoveredCoinCount() const {
  const GridTable* grids = CurrentGrids();
  if (!grids) return 0;
  std::set<const EliminateItem*> coins;
  for (const EliminateGrid* grid : *grids) {
    const EliminateItem* prop = grid->GetMatchItem();
    if (!prop || prop->dying) continue;
    for (const AreaCell& cell : PropArea::Reach(prop->itemType)) {
      const EliminateGrid* reached = grids->At(grid->Place() + cell.offset);
      const EliminateItem* item = reached ? reached->GetMatchItem() : nullptr;
      if (item && item->itemType == Coin && !item->dying) coins.insert(item);
    }
  }
  return int(coins.size());
}

}  // namespace EliminateModule
