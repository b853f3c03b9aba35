#include "engine/core/ControllerMove.h"

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"

namespace EliminateModule {

ControllerMove::ControllerMove(const EliminateItem* listener) {
  EliminateItem* controller = listener->GetItemController();
  std::vector<Ref<EliminateItem>> items = controller->GetListeners();
  std::stable_sort(items.begin(), items.end(), [](const EliminateItem* a, const EliminateItem* b) {
    return std::pair(a->parentGrid->hIndex, a->parentGrid->wIndex) <
           std::pair(b->parentGrid->hIndex, b->parentGrid->wIndex);
  });
  leader_ = items.at(0);
  const auto memberFor = [this](EliminateItem* item) {
    return Member{item, item->Position() - leader_->Position(),
                  item->parentGrid->Place() + leader_->parentGrid->Place() * -1};
  };
  controller_ = memberFor(controller);
  for (EliminateItem* item : std::span(items).subspan(1)) {
    const GridPosition offset = others_.emplace_back(memberFor(item)).offsetIndex;
    extent_ = {std::max(extent_.h, offset.h), std::max(extent_.w, offset.w)};
  }
}

EliminateItem* ControllerMove::ItemToMove() const { return leader_; }

std::vector<EliminateGrid*> ControllerMove::FromtGrids() const {
  std::vector<EliminateGrid*> fronts = {leader_->parentGrid};
  for (const Member& member : others_) {
    if (member.offsetIndex.h == 0) fronts.push_back(member.item->parentGrid);
  }
  return fronts;
}

void ControllerMove::StartFall() const {
  for (const Member& member : others_) member.item->StartFall(false);
}

void ControllerMove::LeaveFrom(float speed) const {
  for (const Member& member : others_) member.item->parentGrid->LeaveFrom(member.item, speed);
}

void ControllerMove::FallTo(EliminateGrid& leadingGrid, const GridTable& grids) const {
  for (const Member& member : others_) grids.Require(leadingGrid.Place() + member.offsetIndex).FallTo(member.item);
  leadingGrid.FallTo(leader_);
  // The controller of a block that was placed only in part may lie beside it, over a hole.
  EliminateGrid* underController = grids.At(leadingGrid.Place() + controller_.offsetIndex);
  controller_.item->FallTo(underController ? underController : &leadingGrid);
  controller_.item->GetNode()->SetPosition(leader_->Position() + controller_.offset);
}

void ControllerMove::UpdatePosition() const {
  for (const Member& member : others_) member.item->GetNode()->SetPosition(leader_->Position() + member.offset);
  controller_.item->GetNode()->SetPosition(leader_->Position() + controller_.offset);
}

void ControllerMove::FinishFall(float speed) const {
  for (const Member& member : others_) member.item->FinishFall(speed);
}

}  // namespace EliminateModule
