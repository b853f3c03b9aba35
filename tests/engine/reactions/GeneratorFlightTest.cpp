#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// A generated piece whose flying copy cannot be made is placed at once, and its cell is neither held nor released.

namespace EliminateModule {
namespace {

TEST(GeneratorFlights, WithoutACopyThePieceIsPlacedAndItsCellLeftAsItWas) {
  Board board{"x5 _ x5"};
  board.Manager().effectRoot = nullptr;
  EliminateGrid* grid = board.Grid({0, 1});
  const float fallLock = grid->GetFallLockCountDown();
  const EliminateItemType results[] = {EliminateItemType::Match2};
  const Vec3 reels[1]{};
  board.Reactions().SlotGenerateItems(results, reels);
  EXPECT_EQ(board.At(0, 1), EliminateItemType::Match2);
  EXPECT_FALSE(grid->IsMissleLock());
  EXPECT_EQ(grid->GetFallLockCountDown(), fallLock);
}

}  // namespace
}  // namespace EliminateModule
