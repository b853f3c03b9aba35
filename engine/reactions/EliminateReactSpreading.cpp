/*
 * Spreads grass, virus and plasticine over the cells of the current board, and clears dye items
 * from it. Grass goes to a given set of cells at once or rolls out ring by ring in a coroutine.
 * Virus and plasticine share Creep, which takes one neighbouring cell per call and learns from a
 * Creeper which kind it is working for. The dye part turns level data into six colour rates with
 * their sum, and destroys dye items cell by cell through CollectDyeItem and GridDye.
 */
#include <numeric>

#include "engine/level/EliminateLevelData.h"
#include "engine/reactions/ReactionSupport.h"

// What creeps over the board (grass, virus, plasticine) and what colours it.
namespace EliminateModule {

struct EliminateReact::Creeper {
  EliminateItemType type;
  EliminateSoundType sound;
  bool (EliminateGrid::*isTaken)() const;
  bool (EliminateGrid::*canBeTaken)() const;
  // Both maps belong to the caller and are refilled by Creep: rounds marks cells that could be
  // taken next, covers those already taken.
  BoardMap<bool>& rounds;
  BoardMap<bool>& covers;
};

namespace {

using enum EliminateItemType;
using DyeRates = std::array<int, 6>;

constexpr float kGrassRollStep = .05f;
// Equal shares for the first five colour indexes and none for the sixth, so the total is 5.
constexpr DyeRates kDefaultDyeRates{1, 1, 1, 1, 1, 0};

// A missing or negative rate counts as 0, so a short list never reads out of range and the sum
// cannot be lowered.
int RateAt(const std::vector<int>& rates, size_t index) { return index < rates.size() ? std::max(rates[index], 0) : 0; }

// The level's own, or else those of the first spawner that names any kind.
DyeRates DyeRatesOf(const EliminateLevelData& level) {
  DyeRates rates{};
  if (level.useDyeRate) {
    for (size_t i = 0; i < rates.size(); ++i) rates[i] = RateAt(level.dyeRates, i);
    return rates;
  }
  for (const EliminateGridData& cell : level.pages.at(0).grids) {
    for (const EliminateSpwanData& spawner : cell.spawners) {
      // The first spawner with any kinds ends the search, even if none of them is a colour; the
      // rates are then all 0, not the defaults.
      if (spawner.itemTypes.empty()) continue;
      for (size_t i = 0; i < spawner.itemTypes.size(); ++i) {
        // Rates run parallel to itemTypes, not to colours. Kinds {colour 2, a non-colour, colour
        // 0} with rates {3, 5, 1} give rates[2] = 3 and rates[0] = 1.
        if (IsColor(spawner.itemTypes[i])) rates[ColorIndex(spawner.itemTypes[i])] = RateAt(spawner.rates, i);
      }
      return rates;
    }
  }
  return kDefaultDyeRates;
}

}  // namespace

void EliminateReact::GrassSpread(const Grids& spreadGrids) {
  // Grass spreads only from grass: unless one of these cells has it already, none gets any.
  if (std::none_of(spreadGrids.begin(), spreadGrids.end(), std::mem_fn(&EliminateGrid::ExistGrass))) return;
  for (EliminateGrid* grid : spreadGrids) {
    if (!grid->GetTopCoverItem()) grid->SpreadGrass();
  }
}

// The grass rolls out to both sides, across the pack's length, and over holes until it has left the board.
Routine EliminateReact::UnpackGrass(std::vector<Ref<EliminateGrid>> grassGrids, bool isHorizon) {
  const GridTable* grids = CurrentGrids();
  if (!grids) co_return;
  manager_->PlaySound(GrassPack, GetNode()->Position(), true, -1);
  const int stepH = isHorizon ? 1 : 0, stepW = isHorizon ? 0 : 1;
  const GridPosition step{stepH, stepW};
  const float stepDelay = kGrassRollStep;
  // Distance 0 is the pack's own cells, for which both positions coincide. A hole yields no grid
  // but still counts as on the board, so the roll goes on behind it. With no source cells the
  // first round ends the routine.
  for (int distance = 0;; ++distance) {
    bool isOnBoard = false;
    for (const EliminateGrid* source : grassGrids) {
      for (const GridPosition at : {source->Place() + step * distance, source->Place() + step * -distance}) {
        isOnBoard = isOnBoard || IsOnBoard(at.h, at.w);
        if (EliminateGrid* grid = grids->At(at)) grid->SpreadGrass();
      }
    }
    if (!isOnBoard) co_return;
    co_await CountDown(stepDelay);
  }
}

EliminateGrid* EliminateReact::VirusSpread() {
  return Creep({Virus, EliminateSoundType::VirusSpread, &EliminateGrid::ExistVirus, &EliminateGrid::CanVirusSpread,
                virusRounds, virusCovers});
}

EliminateGrid* EliminateReact::PlasticineSpread() {
  return Creep({Plasticine, EliminateSoundType::PlasticineSpread, &EliminateGrid::ExistPlasticine,
                &EliminateGrid::CanPlasticineSpread, plasticineRounds, plasticineCovers});
}

// Takes one neighbouring cell, which has to be cleared like the rest.
EliminateGrid* EliminateReact::Creep(const Creeper& creeper) {
  const GridTable* grids = CurrentGrids();
  if (!grids) return nullptr;
  creeper.rounds = {};
  creeper.covers = {};
  // Candidates are only marked here and gathered in a second pass, so a cell that touches several
  // taken ones is listed once and is no likelier to be drawn. A clap board on the shared side
  // blocks the way.
  for (const EliminateGrid* grid : *grids) {
    if (!(grid->*creeper.isTaken)()) continue;
    creeper.covers[grid->hIndex][grid->wIndex] = true;
    for (const EliminateDirection side : kNeighborSides) {
      const EliminateGrid* next = grids->At(grid->Place() + StepToward(side));
      if (next && (next->*creeper.canBeTaken)() && !grid->ExistClapBoard(side))
        creeper.rounds[next->hIndex][next->wIndex] = true;
    }
  }
  Grids candidates;
  for (EliminateGrid* grid : *grids) {
    const int h = grid->hIndex, w = grid->wIndex;
    if (creeper.rounds[h][w] && !creeper.covers[h][w]) candidates.push_back(grid);
  }
  if (candidates.empty()) return nullptr;

  // The draw runs over twice the candidates and wraps round.
  const int count = int(candidates.size());
  EliminateGrid* grid = candidates[size_t(Random::Range(0, 2 * count) % count)];
  // The piece comes first because its layer tells Displace what to act on, and the cell is dealt
  // with before the piece is born there.
  EliminateItem* item = TakeItem(creeper.type);
  Displace(grid, item->layer);
  grid->Born(item, false, false);
  manager_->PlaySound(creeper.sound, grid->Position());
  manager_->FreshTarget(creeper.type, 1, false);
  return grid;
}

void EliminateReact::SetDyeRates(const EliminateLevelData& levelData) {
  dyeRates = DyeRatesOf(levelData);
  dyeRateTotalCount = std::accumulate(dyeRates.begin(), dyeRates.end(), 0);
}

void EliminateReact::GridDye(EliminateItem* item) {
  const bool isTarget = manager_->IsTarget(Cherry);
  // The flight and the life index are read before the item is destroyed, since they are needed
  // afterwards. If the destruction is refused, there is neither sound nor flight.
  const FlyInfo flight = FlyInfo().SetFlyInfo(item, Cherry, kHitDelay);
  const int lifeIndex = item->lifeIndex;
  if (!item->NormalDestroy(isTarget, ReactionCount(), false, All, kHitDelay)) return;
  manager_->PlaySound(Cherry, flight.position, true, lifeIndex);
  if (isTarget) TargetFlyReaction({flight}, false);
}

void EliminateReact::CollectDyeItem(EliminateGrid* grid) {
  if (EliminateItem* item = grid->DyeItem()) GridDye(item);
}

void EliminateReact::CheckGridDyeAtFirst() {
  if (const GridTable* grids = CurrentGrids()) {
    for (EliminateGrid* grid : *grids) CollectDyeItem(grid);
  }
}

}  // namespace EliminateModule
