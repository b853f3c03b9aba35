#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// The pace of a colour ball: one shot every fourth frame, whatever its random wait of 0.054 to 0.066 s, each in the air
// for 36 frames, and the pieces destroyed together once the last shot is down.

namespace EliminateModule {
namespace {

int Shining(const Board& board, std::initializer_list<GridPosition> places) {
  int shining = 0;
  for (const GridPosition place : places) shining += board.Item(place)->exchangeShine;
  return shining;
}

int Dying(const Board& board, std::initializer_list<GridPosition> places) {
  int dying = 0;
  for (const GridPosition place : places) dying += board.Item(place)->dying;
  return dying;
}

TEST(ColourBallShots, LeaveEveryFourthFrameAndDestroyTogetherAfterTheLastLands) {
  Board board{"E x5 1 x5 1 x5 1"};
  const auto reds = {GridPosition{0, 2}, GridPosition{0, 4}, GridPosition{0, 6}};
  const EliminateReactInfo react = board.Manager().Combine(board.Item({0, 0}), nullptr);
  ASSERT_EQ(react.reactType, EliminateReactType::exchangeBall);
  bool hasReported = false;
  board.Reactions().PropReactions({react}, -1, [&] { hasReported = true; });

  std::vector<int> shining{Shining(board, reds)};
  for (int frame = 1; frame <= 8; ++frame) {
    board.Step();
    shining.push_back(Shining(board, reds));
  }
  EXPECT_EQ(shining, (std::vector{1, 1, 1, 1, 2, 2, 2, 2, 3}));

  // The third shot left on frame 8 and lands on frame 44; the ball sees it down on the next frame.
  board.Step(44 - 8);
  EXPECT_EQ(Dying(board, reds), 0);
  EXPECT_FALSE(hasReported);
  board.Step();
  EXPECT_EQ(Dying(board, reds), 3);
  EXPECT_TRUE(hasReported);
}

}  // namespace
}  // namespace EliminateModule
