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
  for (size_t i = 0; i < std::min(rows.size(), columns.size()); ++i) {
    if (IsOnBoard(rows[i], columns[i])) places.push_back({rows[i], columns[i]});
  }
  return places;
}

std::vector<Ref<EliminateGrid>> CellsAt(const GridTable& grids, const std::vector<GridPosition>& places) {
  std::vector<Ref<EliminateGrid>> cells;
  for (const GridPosition place : places) {
    if (EliminateGrid* cell = grids.At(place)) cells.push_back(cell);
  }
  return cells;
}

bool& FlagAt(CellMask& mask, GridPosition place) { return mask.at(size_t(place.h)).at(size_t(place.w)); }

EliminateDirection SwipeDirection(GridPosition from, GridPosition to) {
  if (from.h == to.h) return to.w > from.w ? EliminateDirection::Right : EliminateDirection::Left;
  return to.h < from.h ? EliminateDirection::Down : EliminateDirection::Up;
}

}  // namespace

REGISTER_COMPONENT(EliminateTutoral);

void EliminateTutoral::InitialTutoral(const EliminateTutoralData* tutoralData, EliminateManager* manager,
                                      Node* uiCover) {
  manager_ = manager;
  waveCount = 0;
  waves_ = tutoralData ? tutoralData->waves : std::vector<TutoralWave>{};
  // Never cleared: it gathers the cells of every page of the run.
  for (const TutoralWave& wave : waves_) {
    for (const GridPosition place : Places(wave.showGridsH, wave.showGridsW)) FlagAt(allShowGrids_, place) = true;
  }
  coverUI_ = uiCover->Require<EliminateCoverUI>();
  coverUI_->InitialCoverUI(manager);
  coverUI_->HideHandAndArrow();
  FreshTutotalGrids();
  enableTutoral = true;
  tutoralForbidInteraction_ = false;
}

void EliminateTutoral::FreshTutotalGrids() {
  if (waveCount >= int(waves_.size())) return;
  const TutoralWave& wave = Wave();
  const GridTable& grids = *manager_->GetCurrentGrids();
  interGrids_ = CellsAt(grids, Places(wave.interactGridsH, wave.interactGridsW));
  showGrids_ = CellsAt(grids, Places(wave.showGridsH, wave.showGridsW));

  // A step that lists missile cells keeps missiles off every other cell, even when none of them is on the board.
  const bool listsMissileCells = std::min(wave.missleGridH.size(), wave.missleGridW.size()) > 0;
  for (auto& row : missleGrids_) row.fill(listsMissileCells);
  for (const GridPosition place : Places(wave.missleGridH, wave.missleGridW)) FlagAt(missleGrids_, place) = false;
}

void EliminateTutoral::NextTutoral() {
  ++waveCount;
  FreshTutotalGrids();
}

bool EliminateTutoral::ShowTutoral(int frame) {
  if (!ShouldTutoral()) {
    HideTutoral();
    return false;
  }
  coverUI_->HideHandAndArrow();
  StartRoutine(ShowStep(frame));
  manager_->TutoralFinishStep(waveCount);
  return true;
}

Routine EliminateTutoral::ShowStep(int frame) {
  for (; frame > 0; --frame) {
    tutoralForbidInteraction_ = true;
    co_await NextFrame();
  }
  // The tutorial may have been switched off, or played to its end, during the wait.
  if (!ShouldTutoral()) co_return;
  ShowMaskAndHint();
  ShowHandOrArrow();
}

void EliminateTutoral::ShowMaskAndHint() {
  const TutoralWave& wave = Wave();
  manager_->PlaySound(EliminateSoundType::TutoralShow, Vec3(0), true);
  GetNode()->SetLocalScale(1);

  CellMask cells{};
  for (const auto& grid : showGrids_) FlagAt(cells, grid->Place()) = true;
  std::vector<Node*> tiles;
  coverUI_->ShowTutoralUIHole(wave.target == kTargetPanel, wave.target == kMovesCounter, wave.uiProp);
  LayOutHoleTiles(cells, HoleBody::Quarters, *manager_, [this, &tiles] {
    tiles.push_back(maskBGGrid->Clone(maskBGGrid->Parent()));
    tiles.back()->SetActive(true);
    return tiles.back()->Require<EliminateGridBackground>();
  });
  EliminateUtility::CreateTutoralMask(manager_->maskCamera, tutoralMask_);
  coverUI_->HideTutoralUIHole();
  for (Node* tile : tiles) {
    // Another capture may come before the end of the frame.
    tile->SetActive(false);
    tile->Destroy();
  }

  const Vec2 hintPoint = manager_->baseCamera->WorldToScreen(manager_->GetGridPosition(wave.infoH, wave.infoW));
  coverUI_->ShowTutoral(wave.info, hintPoint, tutoralMask_);
}

void EliminateTutoral::ShowHandOrArrow() {
  const TutoralWave& wave = Wave();
  coverUI_->HideHandAndArrow();
  if (wave.uiProp != PropType::None || wave.target >= 0) {
    return coverUI_->ShowTutoralArrow(wave.target == kTargetPanel, wave.target == kMovesCounter, wave.uiProp);
  }
  const bool isTap = interGrids_.size() == 1;
  const bool isSwipe = interGrids_.size() == 2 && interGrids_[0]->Place() != interGrids_[1]->Place();
  if (!isTap && !isSwipe) return;
  coverUI_->ShowHand(
      manager_->baseCamera->WorldToScreen(interGrids_[0]->Position()),
      isTap ? EliminateDirection::None : SwipeDirection(interGrids_[0]->Place(), interGrids_[1]->Place()));
}

void EliminateTutoral::HideTutoral() {
  tutoralMask_.reset();
  coverUI_->HideHandAndArrow();
  coverUI_->HideTutoral();
}

void EliminateTutoral::TutoralInteractionDone() { coverUI_->HideHandAndArrow(); }

void EliminateTutoral::CloseTutoral() {
  StopAllRoutines();
  tutoralMask_.reset();
  if (!coverUI_) return;
  HideTutoral();
  coverUI_->StopAllRoutines();
}

bool EliminateTutoral::IsNoInteractTutoral() const {
  return ShouldTutoral() && interGrids_.empty() && Wave().uiProp == PropType::None;
}

bool EliminateTutoral::IsInteractGrid(const EliminateGrid* interGrid, int order, bool isTap) const {
  if (!ShouldTutoral()) return true;
  if (isTap && !Wave().enableTap) return false;
  if (Wave().isInOrder) return size_t(order) < interGrids_.size() && interGrids_[size_t(order)].Get() == interGrid;
  return std::ranges::any_of(interGrids_, [interGrid](const auto& grid) { return grid.Get() == interGrid; });
}

bool EliminateTutoral::IsInteractUIProp(PropType propType) const {
  return !ShouldTutoral() || Wave().uiProp == propType;
}

bool EliminateTutoral::ExistUIProp(PropType propType) const {
  return waveCount < int(waves_.size()) &&
         std::any_of(waves_.begin() + waveCount, waves_.end(),
                     [propType](const TutoralWave& wave) { return wave.uiProp == propType; });
}

std::vector<EliminateGrid*> EliminateTutoral::ShowGrids() const {
  if (!ShouldTutoral()) return {};
  return {showGrids_.begin(), showGrids_.end()};
}

std::optional<EliminateHintInfo> EliminateTutoral::TutoralHintInfo() const {
  if (!ShouldTutoral() || interGrids_.empty()) return std::nullopt;
  EliminateHintInfo hint;
  hint.isMatch = true;
  hint.switchFromGrid = interGrids_[0];
  hint.switchToGrid = interGrids_[interGrids_.size() > 1 ? 1 : 0];
  hint.otherGrids.assign(showGrids_.begin(), showGrids_.end());
  return hint;
}

}  // namespace EliminateModule
