#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// Two colour balls charge for 2.4 s, 145 frames as the frame time is counted down, and then every cell is hit once,
// 0.05 s for each world unit it lies from the ball, on the first frame on which the ripple's clock has got there.

namespace EliminateModule {
namespace {

TEST(RuinBallRipple, HitsEachCellWhenItsDistanceIsReached) {
  Board board{"E E x1 x1 x1 x1 x1 x1 x1"};
  const EliminateReactInfo react = board.Manager().Combine(board.Item({0, 0}), board.Item({0, 1}));
  ASSERT_EQ(react.reactType, EliminateReactType::ruinBall);
  const int center = react.propItem->parentGrid->wIndex;
  bool hasReported = false;
  board.Reactions().PropReactions({react}, -1, [&] { hasReported = true; });

  std::vector<int> hitOn(kMaxGridWidth, -1);
  for (int frame = 1; frame <= 170 && !hasReported; ++frame) {
    board.Step();
    for (int w = 2; w < kMaxGridWidth; ++w) {
      const EliminateItem* crate = board.Item({0, w});
      if (hitOn[w] < 0 && (!crate || crate->dying)) hitOn[w] = frame;
    }
  }
  // Ripple frames by distance in cells of 0.76 units: 0.038 s is three frames, 0.076 s five, and so on.
  constexpr int kRippleStart = 145, kFramesByDistance[] = {0, 3, 5, 7, 10, 12, 14, 16, 19};
  for (int w = 2; w < kMaxGridWidth; ++w) {
    EXPECT_EQ(hitOn[w], kRippleStart + kFramesByDistance[w - center]) << "column " << w;
  }
  EXPECT_TRUE(hasReported);
}

// A ripple that finds no page to clear ends there: the balls do not report, and the UFO takes no reaction number.
TEST(RuinBallRipple, WithoutAPageNeitherRippleReportsNorCounts) {
  Board board{"E E U U", "x1 x1 U U"};
  const EliminateReactInfo react = board.Manager().Combine(board.Item({1, 0}), board.Item({1, 1}));
  ASSERT_EQ(react.reactType, EliminateReactType::ruinBall);
  const EliminateItemType crate = board.At(0, 0);
  bool hasReported = false;
  board.Reactions().PropReactions({react}, -1, [&] { hasReported = true; });
  board.Manager().UFOReaction(board.Item({0, 2})->itemController);
  const int before = board.Reactions().ReactionCount();
  // The UFO charges for 1.5 s and the balls for 2.4 s. The manager cannot run its frames without a page meanwhile.
  for (int frame = 1; frame <= 160; ++frame) {
    const bool isAway = (frame >= 86 && frame <= 96) || (frame >= 140 && frame <= 150);
    const Ref<EliminatePage> page = board.Manager().currentPage;
    if (isAway) board.Manager().currentPage = {};
    board.Step();
    board.Manager().currentPage = page;
  }
  board.world.TakeFaults();
  EXPECT_EQ(board.Reactions().ReactionCount(), before + 1);
  board.Step(60);
  EXPECT_FALSE(hasReported);
  EXPECT_EQ(board.At(0, 0), crate);
}

}  // namespace
}  // namespace EliminateModule
