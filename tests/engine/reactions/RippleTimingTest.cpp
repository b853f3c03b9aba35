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

}  // namespace
}  // namespace EliminateModule
