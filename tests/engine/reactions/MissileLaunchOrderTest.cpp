#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// Two missiles swapped together launch three in the call that fires them, each locking the best cell left by the ones
// before it, and the reaction reports when the third has landed.

namespace EliminateModule {
namespace {

TEST(TripleMissiles, LaunchTogetherEachToTheBestCellLeft) {
  Board board{"M M x1 x1 x1 x1 x1 x1 x1", "weight 9 at g1", "weight 8 at e1", "weight 7 at i1"};
  const EliminateReactInfo react = board.Manager().Combine(board.Item({0, 0}), board.Item({0, 1}));
  ASSERT_EQ(react.reactType, EliminateReactType::trippleMissle);
  int reports = 0;
  board.Reactions().PropReactions({react}, -1, [&] { ++reports; });
  std::vector<int> locked;
  for (int w = 0; w < kMaxGridWidth; ++w) {
    if (board.Grid({0, w})->IsMissleLock()) locked.push_back(w);
  }
  EXPECT_EQ(locked, (std::vector{4, 6, 8}));
  board.Settle();
  EXPECT_EQ(reports, 1);
  for (const int w : {4, 6, 8}) EXPECT_EQ(board.At(0, w), EliminateItemType::None) << "column " << w;
}

}  // namespace
}  // namespace EliminateModule
