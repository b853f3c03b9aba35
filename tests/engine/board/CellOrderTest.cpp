#include "tests/engine/board/Hits.h"

// What a cell answers in which order, and how long its cached answers stand.

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// The next cells of a cell as "hw" pairs, s for a straight step and d for a diagonal one.
std::string NextCellsOf(const EliminateGrid& cell) {
  std::string shown;
  for (const EliminateGrid::NextGrid& next : cell.GetNextGrids()) {
    shown += fmt::format("{}{}{}{}", shown.empty() ? "" : " ", next.grid->hIndex, next.grid->wIndex,
                         next.isStraight ? 's' : 'd');
  }
  return shown;
}

// Row 0 is the bottom row. A cell falls straight down first, then down to its left, then down to its right. Both fences
// of b2 (1, 1) cut its fall straight down and to its lower left, where they meet, but not to its lower right; the cells
// beside them keep their diagonals, which pass a corner that only one fence reaches or that the two leave open.
TEST(CellOrder, TheNextCellsOfEachGravityAreTheRecordsInItsOrderLessThoseAFenceCutsOff) {
  Board board{"1 2 3 4", "2 3 4 1", "3 4 1 2", "fence left b2", "fence below b2"};
  const std::string falls[3][4] = {
      {"", "", "", ""},
      {"00s 01d", "02d", "02s 01d 03d", "03s 02d"},
      {"10s 11d", "11s 10d 12d", "12s 11d 13d", "13s 12d"},
  };
  for (int h = 0; h < 3; ++h) {
    for (int w = 0; w < 4; ++w) {
      EliminateGrid& cell = *board.Grid({h, w});
      ASSERT_EQ(cell.GetCurrentDirection(), EliminateDirection::Down);
      EXPECT_EQ(NextCellsOf(cell), falls[h][w]) << h << w;
      // The map gives every cell Down, and the level links only that gravity.
      for (EliminateDirection gravity : {EliminateDirection::Up, EliminateDirection::Left, EliminateDirection::Right}) {
        cell.ChangeDirection(gravity);
        EXPECT_EQ(NextCellsOf(cell), "") << h << w;
      }
      cell.ChangeDirection(EliminateDirection::Down);
    }
  }
  // The record of b2 still lists all three.
  const EliminatePageData& page = board.Manager().currentLevelData->pages.at(0);
  const auto b2 = std::find_if(page.grids.begin(), page.grids.end(), [](const EliminateGridData& record) {
    return record.hIndex == 1 && record.wIndex == 1;
  });
  ASSERT_NE(b2, page.grids.end());
  EXPECT_EQ(b2->nextGridsH[size_t(EliminateDirection::Down)].nexts, (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(b2->nextGridsW[size_t(EliminateDirection::Down)].nexts, (std::array<int32_t, 3>{1, 0, 2}));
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

// Row 0 is the bottom row, so a1 is (1, 0). A rope freezes its cell; a fence on the spawner's side starves it. The
// board is read before anything falls, and a fence counts from the next change of the cell's pieces.
TEST(CellOrder, ACellIsFedByItsSpawnerOnlyWhileNothingFreezesItAndNoFenceStandsInTheWay) {
  Board board{{.waits = false}, {"_ 1+r1 _", "2 3 4", "spawner at a1 b1 c1", "fence above c1"}};
  EliminateGrid &open = *board.Grid({1, 0}), &roped = *board.Grid({1, 1}), &fenced = *board.Grid({1, 2});
  for (EliminateGrid* cell : {&open, &roped, &fenced}) {
    ASSERT_TRUE(cell->ExistSpawner());
    cell->OnItemChanged();
  }
  EXPECT_TRUE(open.CanFallFrom());
  EXPECT_FALSE(roped.CanFallFrom());
  EXPECT_FALSE(fenced.CanFallFrom());
  for (int slot = 0; slot < kLayerCount; ++slot) {
    EXPECT_FALSE(roped.CanFallToWithNoFallLock(EliminateLayer(slot))) << slot;
    EXPECT_EQ(open.CanFallToWithNoFallLock(EliminateLayer(slot)),
              slot != int(EliminateLayer::Middle) || !open.GetMatchItem())
        << slot;
  }
  // A phonograph's line lets nothing out, whatever the gravity.
  EliminateGrid& below = *board.Grid({0, 0});
  ASSERT_FALSE(below.GetNextGrids().empty() && open.GetNextGrids().empty());
  open.SetEnableInDisableOut(true);
  EXPECT_TRUE(open.GetNextGrids().empty());
}

TEST(CellOrder, AFallLockThatRunsOutWithinAFrameReportsItAndGoesBelowZero) {
  Board board{"1 2 3"};
  EliminateGrid& cell = *board.Grid({0, 0});
  EXPECT_FALSE(cell.IsFallLocked());
  cell.FallLockCountDown(0.3f);
  EXPECT_FLOAT_EQ(cell.GetFallLockCountDown(), 0.3f);
  const float rest = Time::Delta() * 0.75f;
  cell.ForceSetFallLockCountDown(rest);
  EXPECT_TRUE(cell.FallLockCountDown(-1));
  EXPECT_FLOAT_EQ(cell.GetFallLockCountDown(), rest - Time::Delta());
}

// A belt's piece is taken for its cell and put in no slot, also when the record gives it no way to run.
TEST(CellOrder, ABeltWithoutAPathIsTakenForItsCellButStandsInNoSlotAndMovesNothing) {
  const auto withIdleBelt = WithFirstPage("targets 6:999\nspawner none\n1 2 3", [](EliminatePageData& page) {
    page.grids.at(0).items.push_back({.itemType = ConveyerBelt});
  });
  Board board({.prepareEngine = withIdleBelt}, {"1 2 3"});
  EXPECT_EQ(PageOf(board).GetItemCount(ConveyerBelt), 1);
  for (EliminateItem* item : board.Grid({0, 0})->GetAllItems()) {
    EXPECT_TRUE(!item || item->itemType == Match1);
  }
  EXPECT_FALSE(PageOf(board).Convey());
}

}  // namespace
}  // namespace EliminateModule
