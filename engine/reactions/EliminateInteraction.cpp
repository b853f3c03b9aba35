#include "engine/reactions/EliminateInteraction.h"

#include "engine/board/EliminateGrid.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateCoverUI.h"
#include "platform/render/Camera.h"
#include "platform/scene/Input.h"
#include "platform/ui/Pointer.h"

namespace EliminateModule {

EliminateInteraction* EliminateInteraction::InitialInteraction(EliminateManager* manager) {
  manager_ = manager;
  return this;
}

// There is no threshold of time or distance: a drag is decided as soon as the finger leaves the cell it pressed.
void EliminateInteraction::Interaction() {
  const auto [type, position] = GetInteractInfo();
  if (type == InteractType::none) return;
  EliminateGrid* touched = GetRaycastGrid(manager_->baseCamera->ScreenToWorld(position));
  if (type == InteractType::begin) {
    // A press on whatever the game has laid over the level, such as a shop or an advert, is not for the board.
    const Node* hit = Pointer::HitTest(position);
    if (hit && !hit->IsUnder(manager_->GetNode())) return;
    // Nor is one on a lesson's words, though it ends a lesson that only informs.
    if (hit && manager_->coverUI && hit->IsUnder(manager_->coverUI->tutoralHint))
      return manager_->InteractionBegin(true);
    Press(touched, position);
  } else if (currentSelectedGrid && touched != currentSelectedGrid) {
    DragOff(currentSelectedGrid, position);
  } else if (currentSelectedGrid && type == InteractType::end) {
    Tap(touched);
  }
}

bool EliminateInteraction::WinInteraction() const { return GetInteractInfo().type == InteractType::end; }

void EliminateInteraction::Press(EliminateGrid* grid, Vec2 screenPosition) {
  manager_->InteractionBegin(true);
  if (grid && !manager_->IsUIPropSelected()) {
    currentSelectedGrid = grid;
    startPosition = screenPosition;
    return;
  }
  manager_->OnlyClickOneGrid(grid);
  ClearInteractInfo();
}

void EliminateInteraction::Tap(EliminateGrid* grid) {
  if (grid->CanDoubleTap()) {
    manager_->TryDoubleTap(grid);
    return;
  }
  grid->Clicked();
  manager_->InteractionFailed();
  ClearInteractInfo();
}

void EliminateInteraction::DragOff(EliminateGrid* grid, Vec2 screenPosition) {
  EliminateGrid* partner = SwitchDirectionGrid(grid, screenPosition - startPosition);
  if (partner && IsSwitch(grid, partner)) {
    manager_->TrySwitch(grid, partner, false);
  } else {
    grid->SwitchFail(partner ? partner->Position() : Vec3(manager_->baseCamera->ScreenToWorld(screenPosition), 0),
                     partner);
    manager_->InteractionFailed();
  }
  ClearInteractInfo();
}

// The touches are read in order until one lies on a cell, so the first finger on the board decides, and a later one off
// it changes nothing.
EliminateInteraction::InteractInfo EliminateInteraction::GetInteractInfo() const {
  static constexpr std::pair<TouchPhase, InteractType> kTypes[] = {{TouchPhase::Began, InteractType::begin},
                                                                   {TouchPhase::Moved, InteractType::move},
                                                                   {TouchPhase::Ended, InteractType::end}};
  InteractInfo info;
  for (const Touch& touch : Input::Current().Touches()) {
    info.position = touch.position;
    for (const auto& [phase, type] : kTypes) {
      if (touch.phase == phase) info.type = type;
    }
    if (GetRaycastGrid(manager_->baseCamera->ScreenToWorld(touch.position))) break;
  }
  return info;
}

EliminateGrid* EliminateInteraction::GetRaycastGrid(Vec2 position) const {
  const GridTable* grids = manager_->GetCurrentGrids();
  if (!grids) return nullptr;
  const Vec2 cells = (position - Vec2(manager_->GetGridPosition(0, 0))) / kGridSideSize;
  return grids->At(RoundToInt(cells.y), RoundToInt(cells.x));
}

EliminateGrid* EliminateInteraction::SwitchDirectionGrid(const EliminateGrid* startGrid, Vec2 startTOendVector) const {
  using enum EliminateDirection;
  const float dx = startTOendVector.x, dy = startTOendVector.y;
  const EliminateDirection direction = std::abs(dx) > std::abs(dy) ? (dx > 0 ? Right : Left) : (dy > 0 ? Up : Down);
  const GridTable* grids = manager_->GetCurrentGrids();
  return grids ? grids->At(startGrid->Place() + StepToward(direction)) : nullptr;
}

bool EliminateInteraction::IsSwitch(EliminateGrid* gridA, EliminateGrid* gridB) {
  for (const EliminateDirection side : kSides) {
    if (gridA->Place() + StepToward(side) != gridB->Place()) continue;
    return !gridA->ExistClapBoard(side) && gridA->CanSwitch() && gridB->CanSwitch();
  }
  return false;
}

}  // namespace EliminateModule
