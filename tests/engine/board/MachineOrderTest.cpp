#include "engine/core/EliminateMoveConfig.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(MachineOrder, EachReelTakesTheFirstPositiveWeightThatItsDrawUsesUp) {
  Board board{"SL(1,1,1,1,1,5) SL(1,1,1,1,1,5) _", "SL(1,1,1,1,1,5) SL(1,1,1,1,1,5) _"};
  EliminateItem* listener = board.Item({0, 0});
  EliminateItem& slots = *listener->itemController;
  // Draws of 0 to 9 against the weights above; a draw of 0 and one of 1 both land on the first.
  constexpr int kResultOfDraw[] = {0, 0, 1, 2, 3, 4, 5, 5, 5, 5};
  for (int spin = 0; spin < 20; ++spin) {
    slots.lifeIndex = slots.totalLifeCount - 1;
    RandomStream draws = Random::Game();
    ASSERT_TRUE(listener->PropDestroy(false, 1000 + spin, Bomb));
    for (int reel = 0; reel < 3; ++reel) {
      EXPECT_EQ(slots.slotTargetIndexs[size_t(reel)], kResultOfDraw[draws.Range(0, 10)]) << spin << " " << reel;
    }
    EXPECT_TRUE(slots.isSlotScrolling);
  }
}

TEST(MachineOrder, ATrainStepsFrameByFrameAndHoldsTheCellItLeftUntilItIsMostlyThrough) {
  Board board{". . . . _ _ _", "train a1 d1", "targets Train:5"};
  EliminateItem& train = *board.Item({0, 0});
  ASSERT_EQ(train.itemType, Train);
  ASSERT_EQ(train.pathGrids.size(), 3u);
  const float speed = EliminateMoveConfig::Instance().trainMoveSpeed;
  // Hits reach the train through its track.
  const auto hit = [&](int reaction) {
    ASSERT_TRUE(board.Item({0, 3})->NormalDestroy(false, reaction, false, Match1, 0));
  };

  for (int step = 1; step <= 2; ++step) {
    hit(1000 + step);
    EliminateGrid& from = *board.Grid({0, step - 1});
    const Vec3 start = from.Position(), end = board.Grid({0, step})->Position();
    EXPECT_EQ(board.At(0, step), Train) << step;
    EXPECT_EQ(board.At(0, step - 1), None) << step;
    EXPECT_EQ(train.pathIndex, 3 - step);
    hit(2000 + step);  // A moving train cannot be interrupted.
    EXPECT_EQ(train.pathMoveCount, 0);
    float progress = 0;
    for (int frame = 0; progress < 1; ++frame) {
      progress += Time::kStep * speed;
      const Vec3 expected = glm::mix(start, end, train.trainMoveCurve.Evaluate(progress));
      EXPECT_NEAR(train.Position().x, expected.x, 1e-4f) << step << " " << frame;
      EXPECT_TRUE(train.animating) << step << " " << frame;
      if (progress < 0.6f) {
        EXPECT_GT(from.GetFallLockCountDown(), 1e30f) << step << " " << frame;
      } else {
        EXPECT_FLOAT_EQ(from.GetFallLockCountDown(), 0.001f) << step << " " << frame;
      }
      board.Step();
    }
    EXPECT_FALSE(train.animating) << step;
    EXPECT_EQ(train.Position(), end) << step;
    board.Step();
    EXPECT_FALSE(from.IsFallLocked()) << step;
  }

  hit(1003);
  EXPECT_EQ(train.parentGrid->Place(), (GridPosition{0, 3}));
  ASSERT_TRUE(board.RunUntil([&] { return board.Count(Train) == 0; }, 5));
  EXPECT_EQ(board.TargetLeft(Train), 4);
}

}  // namespace
}  // namespace EliminateModule
