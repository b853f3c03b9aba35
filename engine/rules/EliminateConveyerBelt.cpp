/*
 * Carries the pieces of a chain of cells one cell on per step while arrows slide along the same
 * way. StartStep first hands the pieces to their new cells and records them as riders; Update then
 * moves their nodes there as the shared rate climbs from 0 to 1. When the rate passes 1, Update
 * either starts another step or finishes, which sets the riders down and lets the manager check
 * the board. Initialize must come first, since the rest relies on its cells, arrows and manager.
 */
#include "engine/rules/EliminateConveyerBelt.h"

#include <algorithm>

#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/rules/EliminateConveyerBeltMove.h"
#include "engine/rules/RuleHelpers.h"

namespace EliminateModule {
namespace {

// `None` unless the two are neighbours.
EliminateDirection Motion(GridPosition from, GridPosition to) {
  for (EliminateDirection side : kSides) {
    if (from + StepToward(side) == to) return side;
  }
  return EliminateDirection::None;
}

// Empty slots and the two grass covers stay behind when the cell's other pieces move on.
bool Rides(const EliminateItem* item) {
  return item && item->GetItemType() != EliminateItemType::CoverGrass &&
         item->GetItemType() != EliminateItemType::CoverGrass2;
}

// What goes from the end of an open belt to its head shrinks away in the first half of a step and grows in the second.
bool HasJumped(float rate) { return rate >= .5f; }
// The scale is 1 at rate 0, .5 at .25, 0 at .5 and 1 again at rate 1. It vanishes just when
// HasJumped turns true, so the leap itself is not seen.
float JumpScale(float rate) { return std::abs(1 - 2 * rate); }

}  // namespace

REGISTER_COMPONENT(EliminateConveyerBelt);

void EliminateConveyerBelt::Initialize(EliminateManager* manager, const EliminateItemData& itemData,
                                       const GridTable& grids, Node* root) {
  manager_ = manager;
  conveyCount = 0;
  rate_ = 0;
  riders_.clear();
  moveGrids.clear();

  // The record lists the cells after the head backwards.
  std::vector<GridPosition> places{{itemData.gridH, itemData.gridW}};
  // A head A with the recorded path D, C, B gives A, B, C, D. A pathW shorter than pathH throws
  // here.
  for (size_t i = itemData.pathH.size(); i-- > 0;) places.push_back({itemData.pathH[i], itemData.pathW.at(i)});
  // The two ends of a two-cell belt are always neighbours, so without the size test it would pass
  // for a loop.
  isLoop = places.size() > 2 && Motion(places.back(), places.front()) != EliminateDirection::None;
  for (GridPosition place : places) {
    moveGrids.push_back(&grids.Require(place));
    moveGrids.back()->SetConveryBelt(true);
  }
  LayArrows(places, root);
}

void EliminateConveyerBelt::LayArrows(std::span<const GridPosition> places, Node* root) {
  // Motion i leads into cell i, and motion i + 1 out of it. An open belt runs straight through both its ends.
  std::vector<EliminateDirection> motions;
  for (size_t i = 1; i < places.size(); ++i) motions.push_back(Motion(places[i - 1], places[i]));
  const EliminateDirection closing = Motion(places.back(), places.front());
  // A belt needs two cells at least: a single one has no motion, and `at` throws.
  const EliminateDirection first = motions.at(0), last = motions.back();
  // There is one motion more than there are cells. An open belt of three cells running right has
  // two motions between them, and becomes right, right, right, right.
  motions.insert(motions.begin(), isLoop ? closing : first);
  motions.push_back(isLoop ? closing : last);

  moveSegments_.clear();
  arrowList.clear();
  for (size_t i = 0; i < places.size(); ++i) {
    Node* scenery = RequireFreshInstance(*manager_, EliminateConstant::CONVEYER_BELT_MOVE_ARROW);
    scenery->SetParent(root);
    scenery->SetPosition(moveGrids[i]->Position());
    EliminateConveyerBeltMove* move = scenery->Require<EliminateConveyerBeltMove>();
    move->SetMoveSegments(motions[i], motions[i + 1]);
    for (const auto& segment : move->moveSegments) {
      // RestArrows below needs the resting rate that this computes; without it each arrow would
      // rest by the default of one half.
      segment->Initialize();
      moveSegments_.push_back(segment);
      arrowList.push_back(segment->arrow);
    }
  }
  RestArrows();
}

void EliminateConveyerBelt::Convey() {
  ++conveyCount;
  StartStep();
}

// Every piece leaves its cell before any enters the next.
void EliminateConveyerBelt::StartStep() {
  // Riders still under way are put down first, or they would be listed twice. This also leaves the
  // list empty, so that riders and destinations share their indexes.
  SetDownRiders();
  std::vector<EliminateGrid*> destinations;
  for (size_t i = 0; i < moveGrids.size(); ++i) {
    const size_t next = (i + 1) % moveGrids.size();
    const EliminateGrid::Slots items = moveGrids[i]->GetAllItems();
    for (EliminateItem* item : items) {
      if (!Rides(item)) continue;
      item->StartConvey();
      const Vec3 start = item->Position();
      // The use count tells later whether the pooled piece is still the one that set out.
      riders_.push_back({item, item->UseCount(), start, moveGrids[next]->Position() - start, next == 0 && !isLoop});
      destinations.push_back(moveGrids[next]);
      moveGrids[i]->LeaveFrom(item, 0);
    }
  }
  // Entering cells in the loop above would let a piece be found again in the next cell and carried
  // on twice in one step.
  for (size_t i = 0; i < riders_.size(); ++i) destinations[i]->FallTo(riders_[i].item);
}

void EliminateConveyerBelt::Update() {
  if (conveyCount == 0) return;
  if (rate_ > 1) {
    // Each arrow now stands on the following segment. Turning a, b, c into c, a, b makes arrow i
    // belong to segment i again.
    std::rotate(arrowList.begin(), arrowList.end() - 1, arrowList.end());
    RestArrows();
    if (--conveyCount == 0) {
      Finish();
    } else {
      // The excess is kept, so 1.05 goes on at .05 and the motion stays even across steps.
      rate_ -= 1;
      StartStep();
    }
  }
  // Tested again, because the step above may have been the last one.
  if (conveyCount > 0) {
    MoveArrows();
    MoveRiders();
  }
  // Also in the frame that finishes, so that the next step sets out a frame's progress ahead.
  rate_ += Time::Delta() * speed;
}

void EliminateConveyerBelt::RestArrows() {
  for (size_t i = 0; i < arrowList.size(); ++i) {
    moveSegments_[i]->Rest(*arrowList[i]);
    arrowList[i]->SetLocalScale(1);
  }
}

void EliminateConveyerBelt::MoveArrows() {
  for (size_t i = 0; i < arrowList.size(); ++i) {
    Node& arrow = *arrowList[i];
    const size_t next = (i + 1) % moveSegments_.size();
    const EliminateConveyerBeltSegment &from = *moveSegments_[i], &to = *moveSegments_[next];
    // The share of the step spent leaving the old segment. With 1 left to its end and 3 from the
    // next start to its stay point, the arrow changes over at .25.
    const float handOver = from.stayToEndDistance / (from.stayToEndDistance + to.startToStayDistance);
    if (next == 0 && !isLoop) {
      if (HasJumped(rate_)) to.Rest(arrow);
      // The last arrow of an open belt does not slide: it shrinks where it rests and grows on the
      // first segment.
      arrow.SetLocalScale(JumpScale(rate_));
    } else if (rate_ < handOver) {
      from.Place(arrow, Lerp(from.startToStayRate, 1, rate_ / handOver));
    } else {
      // With a hand-over at .25 and a resting rate of .75, rate .625 is halfway through this part
      // and places the arrow at .375.
      to.Place(arrow, InverseLerp(handOver, 1, rate_) * to.startToStayRate);
    }
  }
}

void EliminateConveyerBelt::DropLostRiders() {
  std::erase_if(riders_, [](const Rider& rider) {
    return !rider.item || !rider.item->IsActive() || rider.item->UseCount() != rider.use;
  });
}

void EliminateConveyerBelt::MoveRiders() {
  DropLostRiders();
  for (const Rider& rider : riders_) {
    Node& node = *rider.item->GetNode();
    // A jumping piece is multiplied by 0 or 1, so it stands at its start or its goal and nowhere
    // between.
    node.SetPosition(rider.start + rider.travel * (rider.jumps ? float(HasJumped(rate_)) : rate_));
    if (rider.jumps) node.SetLocalScale(JumpScale(rate_));
  }
}

void EliminateConveyerBelt::SetDownRiders() {
  DropLostRiders();
  for (const Rider& rider : std::exchange(riders_, {})) {
    rider.item->FinishConvey();
    // Puts the piece exactly on its parent, whatever rate the last frame reached.
    rider.item->GetNode()->SetLocalPosition(Vec3(0));
    if (rider.jumps) rider.item->GetNode()->SetLocalScale(1);
  }
}

void EliminateConveyerBelt::Finish() {
  rate_ = 0;
  // The riders finish conveying before the manager looks at any cell.
  SetDownRiders();
  for (EliminateGrid* grid : moveGrids) {
    manager_->TryExitMove(grid);
    if (EliminateItem* dyed = grid->DyeItem()) manager_->GridDye(dyed);
  }
  manager_->OnOneItemFallFinish();
  manager_->CheckFall();
}

}  // namespace EliminateModule
