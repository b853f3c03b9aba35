/*
 * Carries out the effects that board elements have when they break, open or fill up: splashes,
 * fleeing fish, new ground pieces, thrown pieces, falling drops and rockets. Most reactions check
 * that there is a board, choose cells and then hand over to a shared helper that generates, throws
 * or destroys. Delayed ones are routines and ask for the board after their wait, since it may have
 * changed by then. Pieces that count towards a target end in TargetFlyReaction, which does the
 * counting.
 */
#include "engine/presentation/ElementAnimations.h"
#include "engine/presentation/SmallComponents.h"
#include "engine/reactions/ReactionSupport.h"
#include "platform/animation/Animator.h"

// What follows when a board element is destroyed or filled.
namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Also the number that ends the scan in TopmostOf, and the number of drops from a magic bottle.
constexpr size_t kThrownPieces = 3;
constexpr int kBearScanPasses = 8;
constexpr float kDropDelay = .2f, kDropCornerScale = 2;
// A rocket hits a cell when it has come this near, and is out of sight after the second distance.
constexpr float kRocketReach = 2.5f * kGridSideSize, kRocketRange = 18;
constexpr float kRocketPause = .1f;

// The cells between two corners, both given from `center` and both included.
EliminateReact::Grids Block(const GridTable& grids, GridPosition center, GridPosition low, GridPosition high) {
  // Cells that the board does not have are left out, so a block at the edge is smaller: one
  // reaching a single cell each way has 9 cells in the open and 4 in a corner.
  EliminateReact::Grids block;
  for (int h = low.h; h <= high.h; ++h) {
    for (int w = low.w; w <= high.w; ++w) {
      if (EliminateGrid* grid = grids.At(center + GridPosition{h, w})) block.push_back(grid);
    }
  }
  return block;
}

// The topmost of each column; where those are too few, the next ones down as well.
EliminateReact::Grids TopmostOf(const EliminateReact::Grids& cells) {
  // Relies on the cells of each column coming from the bottom up, because the last one in is taken
  // as the topmost.
  std::array<EliminateReact::Grids, kMaxGridWidth> columns;
  for (EliminateGrid* grid : cells) columns[grid->wIndex].push_back(grid);
  EliminateReact::Grids topmost;
  // A pass takes one cell from every column that has any and is always finished, so the result can
  // exceed three. With two columns filled, the first pass gives 2 cells and the second 4. The
  // limit on passes ends the loop when the cells run out early.
  for (int pass = 0; pass < kBearScanPasses && topmost.size() < kThrownPieces; ++pass) {
    for (EliminateReact::Grids& column : columns) {
      if (column.empty()) continue;
      topmost.push_back(column.back());
      column.pop_back();
    }
  }
  return topmost;
}

EliminateItem* TopmostItem(const EliminateGrid* grid) {
  // The list may have empty slots, so it is searched from its end for the first that holds a
  // piece.
  const auto found = std::find_if(grid->items.rbegin(), grid->items.rend(), std::identity());
  return found == grid->items.rend() ? nullptr : *found;
}

// Shows the rocket of one kind inside the effect and answers that part, or null when it has no moving part.
Node* ShootRocket(const Node* effect, EliminateItemType kind) {
  // Nothing is switched on until the moving part is found, so a null answer leaves the effect as
  // it was.
  Node* shown = effect ? effect->Find(ItemTypeName(kind)) : nullptr;
  Node* moving = shown ? shown->Find("rotate/anima") : nullptr;
  if (!moving) return nullptr;
  shown->SetActive(true);
  moving->SetActive(true);
  if (auto* animator = shown->GetComponentInChildren<Animator>()) animator->Play("shoot");
  return shown;
}

}  // namespace

void EliminateReact::WaterBalloonReaction(EliminateItem* waterBalloon) {
  if (!CurrentGrids()) return;
  const EliminateGrid* grid = waterBalloon->parentGrid;
  ShowBaseParticle(EliminateConstant::GetParticleName(WaterBalloon, true, 0), waterBalloon->Position());
  // The grass is read once, before anything is destroyed, and the same area then serves both the
  // splash and the clap boards.
  const Area splash = PropArea::WithGrass(PropArea::Splash(), grid->ExistGrass());
  SpreadPropEffect(splash, grid->Place(), Missle, ReactionCount(), true, PropDestroyItemPop(grid->Position()));
  DestroyCoveredClapBoards(splash, grid->Place());
}

// A startled fish flees to an empty bowl next door. It is caught when its bowl breaks and it has nowhere to go.
void EliminateReact::FishAlarm(EliminateItem* fishBowl, EliminateFish* fish, bool isCollect) {
  if (isCollect) {
    // The fish is not removed here. It leaves the bowl at once, and CollectOneFish is handed over
    // as the action to follow its movement.
    fish->SetCollectFishAfterMoveAction(Handler<EliminateFish*>(this, &EliminateReact::CollectOneFish));
    fishBowl->SetFish(nullptr);
    fish->Free();
    return;
  }
  const GridTable* grids = CurrentGrids();
  if (!grids) return;
  Grids refuges;
  for (const EliminateDirection side : kNeighborSides) {
    EliminateGrid* grid = grids->At(fishBowl->parentGrid->Place() + StepToward(side));
    const EliminateItem* bowl = grid ? grid->GetMatchItem() : nullptr;
    // A dying bowl is no refuge, and neither is one that has a fish, so a bowl never gets a second
    // one by this route.
    if (bowl && IsFishBowl(bowl->GetItemType()) && !bowl->dying && !bowl->ExistFish()) refuges.push_back(grid);
  }
  if (!refuges.empty()) {
    const EliminateGrid* refuge = PickAtRandom(refuges);
    // The new bowl is taken before the fish has swum there, so that another fish alarmed meanwhile
    // does not choose it too.
    refuge->GetMatchItem()->SetFish(fish);
    fishBowl->SetFish(nullptr);
    fish->AddPath(refuge->Position(), refuge->wIndex);
    manager_->PlaySound(EliminateSoundType::FishBowFishMove, fishBowl->parentGrid->Position());
  } else if (fishBowl->dying) {
    CollectOneFish(fish);
    fishBowl->SetFish(nullptr);
  }
}

void EliminateReact::CollectOneFish(EliminateFish* fish) {
  if (manager_->IsTarget(Fish)) {
    // Read before the node is destroyed below. The node goes in either case; only the flight
    // depends on the target.
    const Vec3 position = fish->GetNode()->Position();
    TargetFlyReaction({{.targetType = Fish, .position = position, .flyType = EliminateFlyType::TargetPop}}, false);
  }
  fish->GetNode()->Destroy();
}

// In these two the target is raised before the old piece is cleared, so that it never looks met in between.
Routine EliminateReact::GenerateIce(Ref<EliminateGrid> generatorGrid, float delay) {
  co_await CountDown(delay);
  const GridTable* grids = CurrentGrids();
  if (!grids) co_return;
  // An instance is borrowed just to learn which layer the piece belongs to, and goes back before
  // any cell is changed.
  Node* sample = manager_->GetInstance(EliminateConstant::GetItemAssetName(UnderGrass2, false), true);
  if (!sample) co_return;
  const EliminateLayer layer = sample->Require<EliminateItem>()->GetItemLayer();
  manager_->ReleaseInstance(sample, true);
  // Sixteen cells at most, and not centred: from a generator at row 5, column 3 they cover rows 3
  // to 6 and columns 2 to 5.
  for (EliminateGrid* grid : Block(*grids, generatorGrid->Place(), {-2, -1}, {1, 2})) {
    const EliminateItem* present = grid->GetItemInLayer(layer);
    // Passed over before the target is raised, so that a cell which gains nothing does not add to
    // the goal.
    if (present && present->GetItemType() == UnderGrass2) continue;
    manager_->FreshTarget(UnderGrass1, 1, false);
    GenerateOneItem(UnderGrass2, None, {grid});
  }
  co_await NextFrame();
}

Routine EliminateReact::GenerateJam(Ref<EliminateGrid> generatorGrid, float delay) {
  co_await CountDown(delay);
  const GridTable* grids = CurrentGrids();
  if (!grids) co_return;
  for (EliminateGrid* grid : Block(*grids, generatorGrid->Place(), {-1, -1}, {1, 1})) {
    manager_->FreshTarget(Jam, 1, false);
    GenerateOneItem(Jam, None, {grid});
  }
  // Once for the whole block, after all its cells have their jam.
  manager_->RefreshJamShow();
  co_await NextFrame();
}

void EliminateReact::GenerateBears(EliminateGrid* generatorGrid) {
  if (!CurrentGrids()) return;
  const Vec3 middle = generatorGrid->Position() + Vec3(kHalfCell, -kHalfCell, 0);
  ThrowThree(BearGenerator, DoughNut, EliminateConstant::FLY_DOUGH_NUT, middle, TopmostOf(FreeGrids()));
}

void EliminateReact::CookieBoxGenerateCookies(EliminateGrid* generatorGrid) {
  if (CurrentGrids())
    ThrowThree(CookieBox, Cookie2, EliminateConstant::FLY_COOKIE, generatorGrid->Position(), FreeGrids());
}

// A piece that finds no cell counts as collected.
void EliminateReact::ThrowThree(EliminateItemType generatorType, EliminateItemType type, std::string_view flyName,
                                Vec3 start, Grids candidates) {
  for (size_t i = 0; i < kThrownPieces; ++i) {
    // Each throw uses up a cell, so no two pieces share one. With two cells free, two pieces fly
    // and the third lowers the target by one straight away.
    if (candidates.empty()) {
      manager_->FreshTarget(type, -1, false);
    } else {
      GenerateOneItemFly(generatorType, type, None, start, {TakeAtRandom(candidates)},
                         manager_->GetEffect(flyName, false));
    }
  }
}

void EliminateReact::MagicBottleGenerateDrops(EliminateItem* item) {
  if (!CurrentGrids()) return;
  const EliminateGrid* grid = item->parentGrid;
  ShowBaseParticle(EliminateConstant::PARTICLE_MBOTTLE_OPEN, grid->Position());
  for (size_t i = 0; i < kThrownPieces; ++i) {
    OneMagicBottleDropFlyReaction(grid->Position() + Vec3(0, kGridSideSize, 0), grid->ExistGrass());
  }
}

void EliminateReact::OneMagicBottleDropFlyReaction(Vec3 startPosition, bool shouldSpreadGrass) {
  int priority = 0;
  // Each drop looks for its own cell, after the drops before it have locked theirs. A drop that
  // finds none is simply left out.
  const Ref<EliminateGrid> grid = manager_->FindMostDestroyGrid(priority, MagicBottle);
  if (!grid) return;
  // Taken before the flight and given back on landing, just before the hit. FlyAlongCurve calls
  // the landing even when there is no copy to fly, so the lock does not remain in that case
  // either.
  grid->MissleLock(true, false);
  manager_->PlaySound(EliminateSoundType::GeneratorCreateFly, startPosition);
  BezierFlight arc = ThrowArc(startPosition, grid->Position());
  arc.delay = kDropDelay;
  arc.cornerScale = kDropCornerScale;
  FlyAlongCurve(manager_->GetEffect(EliminateConstant::PARTICLE_MBOTTLE_TAIL, false), arc,
                [this, grid, shouldSpreadGrass] {
                  grid->MissleLock(false, false);
                  OnOneMissleFlyComplete(grid, grid->Position(), shouldSpreadGrass);
                  ShowBaseParticle(EliminateConstant::PARTICLE_MBOTTLE, grid->Position());
                });
}

// The flight is the effect's own animation; this follows it and clears each cell as it comes near. The board counts as
// busy until the last of them, so that a rocket launched by the last move can still win the level.
Routine EliminateReact::CollectRocketLaunch(EliminateItem* rocketItem) {
  // All that is needed from the rocket is read before the first wait, as the piece may be gone
  // afterwards.
  const EliminateItemType kind = rocketItem->itemType;
  const Vec3 launchPosition = rocketItem->Position();
  const GridPosition step = StepToward(PointingDirection(kind)), tail = RocketTailStep(kind);
  // The line begins at the rear cell of the rocket. If the tail step points the same way as the
  // flight, the rocket's own cell is already the rear one.
  const GridPosition first = rocketItem->parentGrid->Place() + (step == tail ? GridPosition{} : tail);
  co_await CountDown(kRocketPause, &somethingFlying);
  const GridTable* grids = CurrentGrids();
  if (!grids) co_return;

  Grids line;
  for (GridPosition at = first; IsOnBoard(at.h, at.w); at = at + step) {
    // Inserted at the front, so the farthest cell comes first, an order that the sweep below
    // preserves.
    if (EliminateGrid* grid = grids->At(at)) line.insert(line.begin(), grid);
  }
  const Vec3 start = manager_->GetGridPosition(first.h, first.w);
  const Ref<Node> effect = PlaceEffect(EliminateConstant::PARTICLE_CROCKET, launchPosition);
  const Ref<Node> shown = ShootRocket(effect, kind);
  const Ref<Node> moving = shown ? shown->Find("rotate/anima") : nullptr;
  // Without a moving part the full range is answered, so the cells do not wait for an animation
  // that is not there and the last loop ends at once.
  const auto travelled = [&] { return moving ? Distance(start, moving->Position()) : kRocketRange; };
  co_await CountDown(kRocketPause, &somethingFlying);

  while (!line.empty()) {
    // The list is emptied as it is walked, and cells still out of reach put themselves back; the
    // sweep is over when none does. A rocket one cell from the start clears everything up to 3.5
    // cells from it, as the reach adds 2.5.
    for (EliminateGrid* grid : std::exchange(line, {})) {
      if (Distance(start, grid->Position()) - kRocketReach > travelled()) {
        line.push_back(grid);
        continue;
      }
      FlyList flyList;
      DestroyOneItemDefinitely(TopmostItem(grid), flyList, true, ReactionCount());
      TargetFlyReaction(flyList, false);
    }
    somethingFlying = isReactionForDynamicStrategy = true;
    co_await NextFrame();
  }
  while (travelled() < kRocketRange) co_await NextFrame();
  if (shown) shown->SetActive(false);
  ReleaseEffect(effect);
  isReactionForDynamicStrategy = true;
}

void EliminateReact::ItemGenerateTarget(EliminateItem* generateItem, EliminateItemType targetTpye) {
  manager_->PlaySound(generateItem->itemType, generateItem->Position(), true, -1);
  FlyInfo flight = FlyInfo().SetFlyInfo(generateItem, targetTpye, kNoDelay);
  // The cargo's picture is taken from the piece itself, so that the flying copy shows the same
  // one.
  if (targetTpye == Train) {
    const auto* cargo = generateItem->GetNode()->GetComponentInChildren<EliminateRandonSprite>();
    if (const auto* renderer = cargo ? cargo->GetComponent<SpriteRenderer>() : nullptr)
      flight.sprite = renderer->sprite;
  }
  TargetFlyReaction({flight}, false);
}

void EliminateReact::LetterFly(EliminateItem* letter) {
  if (!manager_->IsTarget(Letter)) return;
  FlyInfo flight = FlyInfo().SetFlyInfo(letter, Letter, kHitDelay);
  // Overrides the fly type that SetFlyInfo took from the letter, as this flight follows its
  // destruction.
  flight.flyType = letter->FlyTypeOnDestroy();
  TargetFlyReaction({flight}, false);
}

}  // namespace EliminateModule
