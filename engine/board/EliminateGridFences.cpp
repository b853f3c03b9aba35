/*
 * Places, shares and breaks the fences between cells, and works out which of a cell's eight
 * neighbours they cut off. One fence object is entered in the slots of both cells that it parts.
 * When a slot is set through AddClapBoard, the cell rebuilds its stop map and its list of open
 * next cells, then has the cells around it do the same. The page's table of cells must be complete
 * before this, because neighbours are looked up there.
 */
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateUtility.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/rules/EliminateClapBoard.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {
namespace {

using enum EliminateDirection;

constexpr EliminateItemType kFence = EliminateItemType::ClapBoard;
constexpr std::array<int, kSideCount> kFenceSortingOrders{3809, 3800, 3801, 3802};

bool HasFence(const EliminateGrid* cell, EliminateDirection side) { return cell && cell->ExistClapBoard(side); }

}  // namespace

void EliminateGrid::InitialClapBoards(std::span<const EliminateClapBoardData> clapBoardDatas, const GridTable& grids) {
  for (const EliminateClapBoardData& record : clapBoardDatas) {
    // The side may already be taken, because the cell across it has entered the shared fence here;
    // a second one must not be created.
    if (record.direction == None || ExistClapBoard(record.direction)) continue;
    Node* node =
        manager->GetItemInstance(EliminateConstant::GetItemAssetName(kFence, manager->IsBabyItemType(kFence)), kFence);
    node->SetParent(GetNode());
    EliminateClapBoard* fence = clapBoards.at(size_t(record.direction)) = node->Require<EliminateClapBoard>();
    fence->InitialClapBoard(record, grids);
    node->Require<SortingGroup>()->sortingOrder = kFenceSortingOrders[size_t(record.direction)];
    // The same fence is known to the neighbour under its own side, which the fence can tell once
    // it is initialised.
    if (EliminateGrid* neighbor = fence->GetNextGrid()) neighbor->AddClapBoard(fence, fence->GetNextDirection());
  }
  // Runs even without records, so that a cell with no fences gets its map and next cells too.
  OnFencesChanged();
}

void EliminateGrid::AddClapBoard(EliminateClapBoard* clapBoard, EliminateDirection side) {
  clapBoards.at(size_t(side)) = clapBoard;
  OnFencesChanged();
}

void EliminateGrid::RemoveClapBoard(EliminateDirection side) { AddClapBoard(nullptr, side); }

void EliminateGrid::OnFencesChanged() {
  ClapBoardStopped();
  FrushNeighborClapboardInfluence();
}

// Four fences can meet at a corner. A piece may slip past it diagonally as long as one of the two ways round the
// corner, first along the row or first along the column, is free of them.
bool EliminateGrid::IsCornerCutOff(EliminateDirection vertical, EliminateDirection horizontal) const {
  const GridTable& grids = parentPage->GetGrids();
  const EliminateGrid* corner = grids.At(Place() + StepToward(vertical) + StepToward(horizontal));
  // Where no cell stands at the corner there is nothing to be cut off from.
  if (!corner) return false;
  const EliminateGrid* beside = grids.At(Place() + StepToward(horizontal));
  const EliminateGrid* beyond = grids.At(Place() + StepToward(vertical));
  const bool nearVertical = ExistClapBoard(vertical), nearHorizontal = ExistClapBoard(horizontal);
  const bool backVertical = corner->ExistClapBoard(EliminateUtility::OppositeDirection(vertical));
  const bool backHorizontal = corner->ExistClapBoard(EliminateUtility::OppositeDirection(horizontal));
  // For up and left, fences on this cell's top and left block both ways round, so the corner is
  // cut off. Fences on this cell's top and on the corner cell's right both lie on the way up and
  // then left, which leaves the way left and then up free.
  return (nearVertical && nearHorizontal) || (backVertical && backHorizontal) ||
         (nearVertical && (backVertical || HasFence(beside, vertical))) ||
         (nearHorizontal && (backHorizontal || HasFence(beyond, horizontal)));
}

const EliminateGrid::StopMap& EliminateGrid::ClapBoardStopped() {
  // Steps run from -1 to 1, so up and left, h + 1 and w - 1, lands in [2][0]. The centre is not
  // written here.
  const auto stop = [this](GridPosition step) -> bool& { return clapBoardStopedGrids[step.h + 1][step.w + 1]; };
  for (EliminateDirection side : kSides) stop(StepToward(side)) = ExistClapBoard(side);
  for (EliminateDirection vertical : {Up, Down}) {
    for (EliminateDirection horizontal : {Left, Right}) {
      stop(StepToward(vertical) + StepToward(horizontal)) = IsCornerCutOff(vertical, horizontal);
    }
  }
  // Comes after the map is complete, as the open next cells are those that it does not cut off.
  FrushEnabledNextGrids();
  return clapBoardStopedGrids;
}

void EliminateGrid::FrushNeighborClapboardInfluence() {
  for (int h = hIndex + 1; h >= hIndex - 1; --h) {
    for (int w = wIndex - 1; w <= wIndex + 1; ++w) {
      EliminateGrid* neighbor = parentPage->GetGrids().At(h, w);
      // Calls ClapBoardStopped and not OnFencesChanged, which would make the neighbours refresh
      // their own neighbours and so go on without end. Diagonal cells are included because a fence
      // also counts at the corners it touches.
      if (neighbor && neighbor != this) neighbor->ClapBoardStopped();
    }
  }
}

void EliminateGrid::RemoveClapBoard(const FenceCallback& onOneClapboardDestroyed) {
  RemoveClapBoard(kSides, onOneClapboardDestroyed);
}

void EliminateGrid::RemoveClapBoard(std::span<const EliminateDirection> sides,
                                    const FenceCallback& onOneClapboardDestroyed) {
  for (EliminateDirection side : sides) {
    if (!ExistClapBoard(side)) continue;
    EliminateClapBoard* fence = clapBoards[size_t(side)];
    manager->PlaySound(EliminateSoundType::Clapboard, Position(), true, 0);
    fence->RemoveClapBoard();
    // The callback gets the node before it is released, while it still belongs to this fence.
    if (onOneClapboardDestroyed) onOneClapboardDestroyed(fence->GetNode());
    manager->ReleaseItemInstance(fence->GetNode(), nullptr, kFence);
    clapBoards[size_t(side)] = nullptr;
  }
}

// Only collects the sides and breaks nothing; the result has the form that RemoveClapBoard takes.
std::vector<EliminateDirection> EliminateGrid::CoveredClapBoard(const PaddedMap<bool>& outOfRangeMap) const {
  std::vector<EliminateDirection> covered;
  for (EliminateDirection side : kSides) {
    if (ExistClapBoard(side) && clapBoards[size_t(side)]->IsDestroyCoverd(outOfRangeMap)) covered.push_back(side);
  }
  return covered;
}

}  // namespace EliminateModule
