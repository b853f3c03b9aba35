#include "tests/engine/board/Hits.h"

// What a cell answers in which order, and how long its cached answers stand.

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using testing::ElementsAreArray;

TEST(CellOrder, TheNextCellsOfEachGravityAreTheRecordsInItsOrderLessThoseAFenceCutsOff) {
  Board board{"1 2 3 4", "2 3 4 1", "3 4 1 2", "fence left b2", "fence below b2"};
  const EliminatePageData& page = board.Manager().currentLevelData->pages.at(0);
  int checked = 0;
  for (const EliminateGridData& record : page.grids) {
    EliminateGrid& cell = *board.Grid({record.hIndex, record.wIndex});
    for (EliminateDirection gravity : kSides) {
      std::vector<GridPosition> listed, enabled;
      for (size_t k = 0; k < 3; ++k) {
        const GridPosition next{record.nextGridsH[size_t(gravity)].nexts[k],
                                record.nextGridsW[size_t(gravity)].nexts[k]};
        if (next.h < 0 || next.w < 0) continue;
        if (!cell.clapBoardStopedGrids[next.h - cell.hIndex + 1][next.w - cell.wIndex + 1]) listed.push_back(next);
      }
      cell.ChangeDirection(gravity);
      for (const EliminateGrid::NextGrid& next : cell.GetNextGrids()) {
        enabled.push_back(next.grid->Place());
        EXPECT_EQ(next.isStraight, next.grid->hIndex == cell.hIndex || next.grid->wIndex == cell.wIndex);
      }
      EXPECT_THAT(enabled, ElementsAreArray(listed));
      checked += int(listed.size());
    }
    cell.ChangeDirection(record.direction);
  }
  EXPECT_GT(checked, 12);
  // Both fences of the cell meet at its lower left, so that diagonal is cut; the one beside them is not.
  EXPECT_TRUE(board.Grid({1, 1})->clapBoardStopedGrids[0][0]);
  EXPECT_FALSE(board.Grid({1, 1})->clapBoardStopedGrids[0][2]);
}

TEST(CellOrder, ABusyCellStaysBusyUntilItsPiecesAreAskedAgain) {
  Board board{"1 2 3"};
  EliminateGrid& cell = *board.Grid({0, 0});
  EliminateItem& piece = *cell.GetMatchItem();
  piece.LockItem();
  EXPECT_TRUE(cell.IsGridBusyWithNoMissleInfo());
  piece.UnLockItem();
  EXPECT_TRUE(cell.IsGridBusy());
  EXPECT_FALSE(cell.IsGridBusyWithNoMissleInfo());
  EXPECT_FALSE(cell.IsGridBusy());
  cell.MissleLock(true, true);
  cell.MissleLock(true, true);
  EXPECT_TRUE(cell.IsGridBusy());
  cell.MissleLock(false, false);
  EXPECT_FALSE(cell.IsGridBusy());
  EXPECT_EQ(cell.MissleLockCount(), 2);
  cell.FallLockCountDown(0.2f);
  EXPECT_TRUE(cell.IsGridBusy());
  EXPECT_FALSE(cell.CanFallTo(EliminateLayer::Up1));
  EXPECT_TRUE(cell.CanFallToWithNoFallLock(EliminateLayer::Up1));
}

TEST(CellOrder, RemovingAPieceThatIsNotThereKeepsTheSpeedItLeftWith) {
  Board board{"1 2 3"};
  EliminateGrid& cell = *board.Grid({0, 0});
  EliminateItem* piece = cell.GetMatchItem();
  cell.LeaveFrom(piece, 7.5f);
  EXPECT_EQ(cell.Speed(), 7.5f);
  EXPECT_FALSE(cell.RemoveItem(board.Item({0, 1}), true));
  EXPECT_EQ(cell.Speed(), 7.5f);
  EXPECT_EQ(board.Grid({0, 1})->GetMatchItem()->GetContainGrid(), board.Grid({0, 1}));
  cell.FallTo(piece);
  EXPECT_TRUE(cell.RemoveItem(piece, true));
  EXPECT_EQ(cell.Speed(), 0);
}

}  // namespace
}  // namespace EliminateModule
