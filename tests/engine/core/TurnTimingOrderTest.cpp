#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

// Counts frames until `done` holds, at most `limit`.
int FramesUntil(Board& board, const std::function<bool()>& done, int limit = 600) {
  int frames = 0;
  while (!done() && frames < limit) {
    board.Step();
    ++frames;
  }
  return frames;
}

// 1.3 s counted down by the frame time: the 79th frame still belongs to the pause, the 80th lets the piece fall.
TEST(TurnTiming, TheOpeningPauseHoldsTheBoardForSeventyNineFrames) {
  Board board({.waits = false}, {"1 2", "_ 3"});
  const Node* piece = board.Item({1, 0})->GetNode();
  const float height = piece->Position().y;
  board.Step(79);
  EXPECT_EQ(piece->Position().y, height);
  EXPECT_GT(board.Manager().startForbidCountDown, -Time::Delta());
  board.Step();
  EXPECT_LT(piece->Position().y, height);
}

// 0.8 s counted down by the frame time from the idle check that finds the moves spent.
TEST(TurnTiming, TheLossIsAnnouncedFortyNineFramesAfterTheCheckThatFoundIt) {
  Board board{"1 2 1 - 3 4 3", "2 1 3 - 4 3 5", "moves 1", "targets 1:10"};
  board.Drag({0, 1}, {1, 1});
  ASSERT_LT(FramesUntil(board, [&] { return board.Manager().isLose; }), 600);
  EXPECT_FALSE(board.isLost);
  EXPECT_EQ(FramesUntil(board, [&] { return board.isLost; }), 49);
}

}  // namespace
}  // namespace EliminateModule
