/*
 * Runs a page's tutorial as a list of waves, with `waveCount` pointing at the pending one. Setting
 * up or advancing resolves the wave's coordinates into cells and a missile mask, and showing it
 * waits some frames, captures a mask with holes over the shown cells, then puts up the hint and a
 * hand or arrow. Input code asks the query methods whether a cell or prop is allowed, and most of
 * them permit everything or return nothing once no wave is pending. InitialTutoral has to come
 * first, because showing and hiding use the cover it sets.
 */
#include "engine/presentation/EliminateTutoral.h"

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateGridBackground.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateReactInfo.h"
#include "engine/core/EliminateUtility.h"
#include "engine/presentation/EliminateCoverUI.h"
#include "engine/presentation/EliminateSoundType.h"

namespace EliminateModule {
namespace {

// What a step's `target` points at.
constexpr int kMovesCounter = 0, kTargetPanel = 1;

// The listed places that have both a row and a column, and lie on the board.
std::vector<GridPosition> Places(const std::vector<int>& rows, const std::vector<int>& columns) {
  std::vector<GridPosition> places;
  // Rows 3, 4, 5 with columns 1, 2 give two places, (3, 1) and (4, 2); the unpaired 5 is ignored.
  // Dropped places close up, so later ones move forward in the result.
  for (size_t i = 0; i < std::min(rows.size(), columns.size()); ++i) {
    if (IsOnBoard(rows[i], columns[i])) places.push_back({rows[i], columns[i]});
  }
  return places;
}

std::vector<Ref<EliminateGrid>> CellsAt(const GridTable& grids, const std::vector<GridPosition>& places) {
  std::vector<Ref<EliminateGrid>> cells;
  for (const GridPosition place : places) {
    // A place on the board may still have no cell, and is left out.
    if (EliminateGrid* cell = grids.At(place)) cells.push_back(cell);
  }
  return cells;
}

bool& FlagAt(CellMask& mask, GridPosition place) { return mask.at(size_t(place.h)).at(size_t(place.w)); }

// Rows count upwards: from row 4 to row 3 is Down, and from column 2 to column 3 in one row is
// Right. Two equal places would come out as Left, so the caller rules them out.
EliminateDirection SwipeDirection(GridPosition from, GridPosition to) {
  if (from.h == to.h) return to.w > from.w ? EliminateDirection::Right : EliminateDirection::Left;
  return to.h < from.h ? EliminateDirection::Down : EliminateDirection::Up;
}

}  // namespace

REGISTER_COMPONENT(EliminateTutoral);

void EliminateTutoral::InitialTutoral(const EliminateTutoralData* tutoralData, EliminateManager* manager,
                                      Node* uiCover) {
  this->manager = manager;
  waveCount = 0;
  // Null data leaves no waves, so ShouldTutoral stays false and input is unrestricted.
  waves = tutoralData ? tutoralData->waves : std::vector<TutoralWave>{};
  // Never cleared: it gathers the cells of every page of the run.
  for (const TutoralWave& wave : waves) {
    for (const GridPosition place : Places(wave.showGridsH, wave.showGridsW)) FlagAt(allShowGrids, place) = true;
  }
  coverUI = uiCover->Require<EliminateCoverUI>();
  coverUI->InitialCoverUI(manager);
  coverUI->HideHandAndArrow();
  // Needs the manager, the waves and the zeroed count, all set above.
  FreshTutotalGrids();
  enableTutoral = true;
  tutoralForbidInteraction = false;
}

void EliminateTutoral::FreshTutotalGrids() {
  // Past the last wave the old cells stay in the lists, which is why readers test ShouldTutoral
  // before using them.
  if (waveCount >= int(waves.size())) return;
  const TutoralWave& wave = Wave();
  const GridTable& grids = *manager->GetCurrentGrids();
  // Keeps the order of the wave's lists, on which IsInteractGrid and the hand's direction depend.
  interGrids = CellsAt(grids, Places(wave.interactGridsH, wave.interactGridsW));
  showGrids = CellsAt(grids, Places(wave.showGridsH, wave.showGridsW));

  // A step that lists missile cells keeps missiles off every other cell, even when none of them is on the board.
  const bool listsMissileCells = std::min(wave.missleGridH.size(), wave.missleGridW.size()) > 0;
  // Starts with every cell barred when the step lists any, and with none barred otherwise; the
  // loop below then frees the listed cells.
  for (auto& row : missleGrids) row.fill(listsMissileCells);
  for (const GridPosition place : Places(wave.missleGridH, wave.missleGridW)) FlagAt(missleGrids, place) = false;
}

// Only moves on to the next wave. Putting it on screen takes a separate call to ShowTutoral.
void EliminateTutoral::NextTutoral() {
  ++waveCount;
  FreshTutotalGrids();
}

bool EliminateTutoral::ShowTutoral(int frame) {
  if (!ShouldTutoral()) {
    HideTutoral();
    return false;
  }
  coverUI->HideHandAndArrow();
  StartRoutine(ShowStep(frame));
  // Reported as soon as the routine is started, without waiting for the step to appear on screen.
  manager->TutoralFinishStep(waveCount);
  return true;
}

Routine EliminateTutoral::ShowStep(int frame) {
  for (; frame > 0; --frame) {
    // Raised again before each wait, because ShouldForbidInteraction lowers it on reading. With
    // `frame` at 0 it isn't raised at all.
    tutoralForbidInteraction = true;
    co_await NextFrame();
  }
  // The tutorial may have been switched off, or played to its end, during the wait.
  if (!ShouldTutoral()) co_return;
  ShowMaskAndHint();
  ShowHandOrArrow();
}

void EliminateTutoral::ShowMaskAndHint() {
  const TutoralWave& wave = Wave();
  manager->PlaySound(EliminateSoundType::TutoralShow, Vec3(0), true);
  GetNode()->SetLocalScale(1);

  coverUI->ShowTutoralUIHole(wave.target == kTargetPanel, wave.target == kMovesCounter, wave.uiProp);
  const std::vector<Node*> tiles = InitialMaskBackgroundGrids();
  // The interface hole and the cell tiles must both be showing at this point, since the capture
  // turns them into the mask. They are taken away right after it.
  EliminateUtility::CreateTutoralMask(manager->maskCamera, tutoralMask);
  coverUI->HideTutoralUIHole();
  for (Node* tile : tiles) {
    // Another capture may come before the end of the frame.
    tile->SetActive(false);
    tile->Destroy();
  }

  // The hint's place is given as a board cell, while the cover wants a screen point.
  const Vec2 hintPoint = manager->baseCamera->WorldToScreen(manager->GetGridPosition(wave.infoH, wave.infoW));
  coverUI->ShowTutoral(wave.info, hintPoint, tutoralMask);
}

std::vector<Node*> EliminateTutoral::InitialMaskBackgroundGrids() {
  // Emptied for each step, or the holes of the previous step would be cut again.
  maskGrids = {};
  for (const auto& grid : showGrids) FlagAt(maskGrids, grid->Place()) = true;
  std::vector<Node*> tiles;
  LayOutHoleTiles(maskGrids, HoleBody::Quarters, *manager, [this, &tiles] {
    // Clones go under the template's own parent, and are collected so that the caller can destroy
    // them after the capture.
    tiles.push_back(maskBGGrid->Clone(maskBGGrid->Parent()));
    tiles.back()->SetActive(true);
    return tiles.back()->Require<EliminateGridBackground>();
  });
  return tiles;
}

void EliminateTutoral::ShowHandOrArrow() {
  const TutoralWave& wave = Wave();
  coverUI->HideHandAndArrow();
  // A prop or a panel to point at takes precedence over the cells, so a step with both gets the
  // arrow.
  if (wave.uiProp != PropType::None || wave.target >= 0) {
    return coverUI->ShowTutoralArrow(wave.target == kTargetPanel, wave.target == kMovesCounter, wave.uiProp);
  }
  const bool isTap = interGrids.size() == 1;
  const bool isSwipe = interGrids.size() == 2 && interGrids[0]->Place() != interGrids[1]->Place();
  // No cells, three or more, or the same cell twice show no hand.
  if (!isTap && !isSwipe) return;
  // The hand starts at the first cell. Cells (2, 3) and (2, 4) make it swipe Right, and a single
  // cell makes it tap.
  coverUI->ShowHand(manager->baseCamera->WorldToScreen(interGrids[0]->Position()),
                    isTap ? EliminateDirection::None : SwipeDirection(interGrids[0]->Place(), interGrids[1]->Place()));
}

void EliminateTutoral::HideTutoral() {
  // Gives up this object's hold on the captured texture.
  tutoralMask.reset();
  coverUI->HideHandAndArrow();
  coverUI->HideTutoral();
}

void EliminateTutoral::TutoralInteractionDone() { coverUI->HideHandAndArrow(); }

void EliminateTutoral::CloseTutoral() {
  // Comes first so that a ShowStep still counting frames can't bring the tutorial back after it
  // was closed.
  StopAllRoutines();
  tutoralMask.reset();
  // Closing is allowed before InitialTutoral has set a cover.
  if (!coverUI) return;
  HideTutoral();
  coverUI->StopAllRoutines();
}

bool EliminateTutoral::IsNoInteractTutoral() const {
  // Judged by the cells that were found, so a step whose listed cells all lie off the board also
  // counts as having none.
  return ShouldTutoral() && interGrids.empty() && Wave().uiProp == PropType::None;
}

bool EliminateTutoral::IsInteractGrid(const EliminateGrid* interGrid, int order, bool isTap) const {
  if (!ShouldTutoral()) return true;
  if (isTap && !Wave().enableTap) return false;
  // With cells A and B listed, a swap from A to B passes, but from B to A fails at order 0.
  // Without `isInOrder` both directions pass.
  if (Wave().isInOrder) return size_t(order) < interGrids.size() && interGrids[size_t(order)].Get() == interGrid;
  return std::ranges::any_of(interGrids, [interGrid](const auto& grid) { return grid.Get() == interGrid; });
}

bool EliminateTutoral::IsInteractUIProp(PropType propType) const {
  // While a step without a prop is pending, every real prop is refused.
  return !ShouldTutoral() || Wave().uiProp == propType;
}

bool EliminateTutoral::ExistUIProp(PropType propType) const {
  // The test also keeps `begin() + waveCount` within the list once the waves are used up.
  return waveCount < int(waves.size()) &&
         std::any_of(waves.begin() + waveCount, waves.end(),
                     [propType](const TutoralWave& wave) { return wave.uiProp == propType; });
}

std::vector<EliminateGrid*> EliminateTutoral::ShowGrids() const {
  if (!ShouldTutoral()) return {};
  return {showGrids.begin(), showGrids.end()};
}

std::optional<EliminateHintInfo> EliminateTutoral::TutoralHintInfo() const {
  if (!ShouldTutoral() || interGrids.empty()) return std::nullopt;
  EliminateHintInfo hint;
  hint.isMatch = true;
  hint.switchFromGrid = interGrids[0];
  // A step with a single cell names it as both ends of the switch.
  hint.switchToGrid = interGrids[interGrids.size() > 1 ? 1 : 0];
  hint.otherGrids.assign(showGrids.begin(), showGrids.end());
  return hint;
}

}  // namespace EliminateModule
