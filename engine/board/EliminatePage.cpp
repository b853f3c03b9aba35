/*
 * Holds one page of the board: its cells, what is left of its targets, and how many pieces of each
 * kind it has. The stages of a move are passed on to each cell in turn, while the drawing of areas
 * and paths is handed to overlay objects. Belts, wind and jigsaw have their own helpers, which a
 * page may lack. When a page follows another, `AddPrePageItems` lifts the loose pieces off the old
 * cells and queues them at the new page's spawners.
 */
#include "engine/board/EliminatePage.h"

#include <algorithm>

#include "engine/board/AreaOverlays.h"
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateGridBackground.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/PathOverlays.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/rules/EliminateConveyerBelt.h"
#include "engine/rules/EliminateJigsaw.h"
#include "engine/rules/EliminateWind.h"

namespace EliminateModule {
namespace {

// A bowl counts the same with and without its fish.
EliminateItemType CountedKind(EliminateItemType type) {
  // Relies on the empty bowls being listed in the same order as those with fish, so that one
  // distance fits them all.
  constexpr int kToEmpty = int(EliminateItemType::FishBowlEmpty1) - int(EliminateItemType::FishBowlWithFish1);
  return IsFishBowlWithFish(type) ? Offset(type, kToEmpty) : type;
}

// Takes the loose pieces out of the row or column of the old page that `spawnCell` lies in. The piece that is furthest
// downstream comes first, so that they land in their old order.
std::vector<OneGridItems> TakeLine(const GridTable& oldGrids, GridPosition spawnCell, EliminateDirection gravity) {
  const GridPosition downstream = StepToward(gravity);
  // Walks to the downstream edge first and then back against gravity over the whole line, so cells
  // on both sides of `spawnCell` give up their pieces.
  GridPosition at = spawnCell;
  while (IsOnBoard(at.h + downstream.h, at.w + downstream.w)) at = at + downstream;
  std::vector<OneGridItems> line;
  for (; IsOnBoard(at.h, at.w); at = at + downstream * -1) {
    EliminateGrid* oldCell = oldGrids.At(at);
    // Cells that are missing, or have no loose middle piece, are skipped and leave no gap in the
    // line.
    const OneGridItems taken = oldCell ? EliminatePage::GetOneGridItems(oldCell) : OneGridItems{};
    if (taken.middleLayerItem) line.push_back(taken);
  }
  return line;
}

// Answers whether the cell has a spawner on one of the sides.
bool CarryOver(EliminateGrid& cell, std::array<EliminateDirection, 2> sides, const GridTable& oldGrids) {
  for (EliminateDirection side : sides) {
    if (!cell.ExistSpawner(side)) continue;
    std::vector<OneGridItems> line = TakeLine(oldGrids, cell.Place(), side);
    if (!line.empty()) cell.AddPrePageItems(std::move(line), side);
    // True even when the old line was empty: this spawner has used the line up, and a later one in
    // it gets nothing.
    return true;
  }
  return false;
}

}  // namespace

EliminatePage::EliminatePage() = default;
EliminatePage::~EliminatePage() = default;

void EliminatePage::OnDestroy() {
  if (jigsaw) jigsaw->OnRelease();
}

EliminateManager* EliminatePage::GetManager() const { return manager; }

EliminateDirection EliminatePage::PageMoveDirection() {
  // An unset direction becomes Up and is stored, so later calls give the same answer.
  if (pageMoveDirection == EliminateDirection::None) pageMoveDirection = EliminateDirection::Up;
  return pageMoveDirection;
}

Vec3 EliminatePage::GetGridPosition(int h, int w) const {
  const EliminateGrid* cell = grids.At(h, w);
  // A place without a cell still gets a position, worked out from the root.
  return cell ? cell->Position() : gridsRoot->Position() + CellOffset({h, w});
}

void EliminatePage::InitialPageTarget(const std::vector<EliminateTargetData>& targets) {
  for (const EliminateTargetData& target : targets) {
    // Kinds are merged here as in `FreshTarget` and `IsTarget`; all three must do it, or a stored
    // target would not be found again.
    pageTargets.push_back({EliminateGamingUI::MergeNoNecessaryType(target.targetType), target.Count});
  }
}

void EliminatePage::FreshTarget(EliminateItemType itemType, int count) {
  const EliminateItemType merged = EliminateGamingUI::MergeNoNecessaryType(itemType);
  for (EliminateTargetData& target : pageTargets) {
    // `count` is signed: -1 turns 3 into 2. A target at or below zero reads as finished.
    if (target.targetType == merged) target.Count += count;
  }
}

bool EliminatePage::IsTarget(EliminateItemType itemType) const {
  const EliminateItemType merged = EliminateGamingUI::MergeNoNecessaryType(itemType);
  return std::any_of(pageTargets.begin(), pageTargets.end(), [=](const EliminateTargetData& target) {
    return target.targetType == merged && target.Count > 0;
  });
}

bool EliminatePage::IsPageTargetFinished() {
  // Once true it stays true, even if a count rises again later. A page without targets is finished
  // at the first call.
  isPageTargetFinished |= std::none_of(pageTargets.begin(), pageTargets.end(),
                                       [](const EliminateTargetData& target) { return target.Count > 0; });
  return isPageTargetFinished;
}

// A kind not yet counted starts at 0, while taking one away or asking for the count adds no entry.
void EliminatePage::AddItemCount(EliminateItemType itemType) { ++itemsCounts[CountedKind(itemType)]; }

void EliminatePage::MinusItemCount(EliminateItemType itemType) {
  const auto count = itemsCounts.find(CountedKind(itemType));
  if (count != itemsCounts.end()) --count->second;
}

int EliminatePage::GetItemCount(EliminateItemType itemType) const {
  const auto count = itemsCounts.find(CountedKind(itemType));
  return count == itemsCounts.end() ? 0 : count->second;
}

// Each row feeds at most one sideways spawner and each column one upright spawner: the first that is met.
void EliminatePage::AddPrePageItems(const GridTable& prePageGrids) {
  using enum EliminateDirection;
  if (!connectToPrePage) return;
  std::array<bool, kMaxGridHeight> isRowDone{};
  std::array<bool, kMaxGridWidth> isColumnDone{};
  for (EliminateGrid* cell : grids) {
    // Taking a line removes its pieces from the old page, so a piece where two lines cross goes to
    // the one handled first, and within one cell the row goes before the column.
    if (!isRowDone[cell->hIndex]) isRowDone[cell->hIndex] = CarryOver(*cell, {Left, Right}, prePageGrids);
    if (!isColumnDone[cell->wIndex]) isColumnDone[cell->wIndex] = CarryOver(*cell, {Up, Down}, prePageGrids);
  }
}

OneGridItems EliminatePage::GetOneGridItems(EliminateGrid* grid) {
  const auto takeLoose = [grid](EliminateLayer layer) -> EliminateItem* {
    EliminateItem* item = grid->GetItemInLayer(layer);
    if (!item || !item->enableFall || item->dying) return nullptr;
    grid->RemoveItem(item, false);
    return item;
  };
  EliminateItem* middle = takeLoose(EliminateLayer::Middle);
  // The upper piece is taken only along with a middle one; a cover over a fixed piece stays where
  // it is.
  return {middle, middle ? takeLoose(EliminateLayer::Up1) : nullptr};
}

void EliminatePage::SpreadOneInteractionDoneBeforeReactionEvent() {
  for (EliminateGrid* cell : grids) cell->OnOneInteractionDoneBeforeReaction();
}

void EliminatePage::SpreadOneInteractionDoneAfterReactionEvent() {
  for (EliminateGrid* cell : grids) cell->OnOneInteractionDoneAfterReaction();
}

void EliminatePage::SpreadOneInteractionDoneEvent(std::set<EliminateItemType>& destroyTypes) {
  // The cells get the same set, not copies, so what one adds the next one sees.
  for (EliminateGrid* cell : grids) cell->OnOneInteractionDone(destroyTypes);
}

void EliminatePage::SpreadOneInteractionReactionDoneEvent() {
  for (EliminateGrid* cell : grids) cell->OnOneInteractionReactionDone();
}

bool EliminatePage::Convey() {
  if (conveyerBeltList.empty()) return false;
  for (EliminateConveyerBelt* belt : conveyerBeltList) belt->Convey();
  // Played once, however many belts moved.
  manager->PlaySound(EliminateSoundType::ConveyerBelt, Vec3(0), false, 0);
  return true;
}

bool EliminatePage::WindWave() {
  if (!wind) return false;
  const bool hasTurned = wind->WindChangeDirection(grids);
  wind->ShowWind();
  return hasTurned;
}

void EliminatePage::CollectOneJigsawPiece(EliminateItem* jigsawItem) {
  if (jigsaw) jigsaw->CollectOneJigsawPiece(jigsawItem);
}

bool EliminatePage::ExistJigsawToCollect() const { return jigsaw && jigsaw->ExistJigsawToCollect(); }

int EliminatePage::GetJigsawLeftCount() const { return jigsaw ? jigsaw->GetJigsawLeftCount() : 0; }

void EliminatePage::StopRoutines() {
  StopAllRoutines();
  // The cells run routines of their own, which stopping those of the page does not reach.
  for (EliminateGrid* cell : grids) cell->StopRoutines();
}

Node* EliminatePage::GetGrassShowRoot() const { return areas_->GrassRoot(); }
void EliminatePage::RefreshGrassShow() { areas_->RefreshGrass(); }
void EliminatePage::RefreshVirusShow() { areas_->Virus().Refresh(); }
void EliminatePage::RefreshPlasticineShow() { areas_->Plasticine().Refresh(); }
void EliminatePage::RefreshJamShow() { areas_->RefreshJam(); }

// The overlay hands back a reference, so the result is never null.
EliminateVirusShow* EliminatePage::CreateVirusShow(int h, int w) { return &areas_->Virus().CreateShow({h, w}); }

EliminateVirusShow* EliminatePage::CreatePlasticineShow(int h, int w) {
  return &areas_->Plasticine().CreateShow({h, w});
}
void EliminatePage::SetCollectorDecal() { areas_->PaintCollectorDecal(); }

void EliminatePage::PlayVirusSpreadAnimation(EliminateGrid* virusGrid) {
  if (virusGrid) areas_->Virus().PlaySpread(*virusGrid);
}

void EliminatePage::PlayPlasticineSpreadAnimation(EliminateGrid* plasticineGrid) {
  if (plasticineGrid) areas_->Plasticine().PlaySpread(*plasticineGrid);
}

// Trains call this for each cell they leave and once more for the last one they reach. Unlike the
// spread animations, it needs a grid that is not null.
void EliminatePage::TrainPathShrink(EliminateGrid* grid) { paths_->ShrinkTrack(*grid); }

void EliminatePage::RemoveLinkerPath(EliminateItem* linker, const Listeners& linkerListeners) {
  paths_->RemoveLinker(*linker, linkerListeners);
}

void EliminatePage::DestroyOneWholeWaferBiscuits(EliminateItem* waferBiscuits, EliminateItem* destroyListener) {
  // The overlay is told which cell was hit through the listener, which must therefore still lie in
  // a grid.
  paths_->BreakWafer(*waferBiscuits, destroyListener->parentGrid->Place());
}

void EliminatePage::SetGridBackground(std::shared_ptr<Texture> pageGridTexture, float xScale, float yScale) {
  pageGridBackgroundGO->Require<Renderer>()->OwnMaterial().SetTexture("_MainTex", std::move(pageGridTexture));
  pageGridBackgroundGO->SetLocalScale({xScale, yScale, 1});
}

void EliminatePage::HideBackgroundStaticPieces() { SetBackgroundStaticPiecesShown(false); }

void EliminatePage::ShowBackgroundStaticPieces() { SetBackgroundStaticPiecesShown(true); }

void EliminatePage::SetBackgroundStaticPiecesShown(bool shown) {
  for (const auto& row : gridsBackground) {
    for (EliminateGridBackground* tile : row) {
      if (tile) shown ? tile->ShowGridStaticPieces() : tile->HideGridStaticPieces();
    }
  }
  // The dye hangs under a root of its own, so it has to be switched along with the tiles.
  gridDyeRoot->SetActive(shown);
}

void EliminatePage::ShowPageGridBackground(bool show) { pageGridBackgroundGO->SetActive(show); }

}  // namespace EliminateModule
