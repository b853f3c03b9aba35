#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

// How far along its way to the next belt cell a piece is drawn, for each frame in which it rides.
std::vector<float> RideOf(Board& board, const EliminateItem* piece, GridPosition from) {
  const Vec3 start = board.Grid(from)->Position(), travel = piece->parentGrid->Position() - start;
  std::vector<float> shares;
  for (; piece->conveying; board.Step())
    shares.push_back(glm::dot(piece->Position() - start, travel) / glm::dot(travel, travel));
  return shares;
}

// A step ends in the frame in which its progress has passed 1. That frame still counts its time, so the next step
// of the belt starts one frame's progress ahead and ends one frame sooner.
TEST(ConveyorOrder, EachStepMovesItsPiecesAtASteadyRateAndTheNextStartsAFrameAhead) {
  Board board{"1 2 - 5 5 2 5", "4 3 - 6 6 1 6", "belt a1 b1 b2 a2 a1"};
  constexpr float kShare = 1.5f / 60;
  const EliminateItem* piece = board.Item({1, 0});

  board.Drag({1, 6}, {1, 5});
  ASSERT_TRUE(board.RunUntil([&] { return piece->conveying; }, 10));
  const std::vector<float> first = RideOf(board, piece, {1, 0});
  board.Settle();
  EXPECT_EQ(board.Item({1, 1}), piece);

  board.Drag({0, 6}, {0, 5});
  ASSERT_TRUE(board.RunUntil([&] { return piece->conveying; }, 10));
  const std::vector<float> second = RideOf(board, piece, {1, 1});
  board.Settle();
  EXPECT_EQ(board.Item({0, 1}), piece);

  ASSERT_GT(first.size(), 30u);
  for (size_t i = 1; i < first.size(); ++i) EXPECT_NEAR(first[i] - first[i - 1], kShare, 1e-4f) << i;
  for (size_t i = 1; i < second.size(); ++i) EXPECT_NEAR(second[i] - second[i - 1], kShare, 1e-4f) << i;
  EXPECT_EQ(second.size() + 1, first.size());
  EXPECT_NEAR(second.front(), first.front() + kShare, 1e-4f);
}

}  // namespace
}  // namespace EliminateModule
