#include "platform/animation/Animator.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(MachineOrder, EachReelTakesTheFirstPositiveWeightThatItsDrawUsesUp) {
  Board board{"SL(1,1,1,1,1,5) SL(1,1,1,1,1,5) _", "SL(1,1,1,1,1,5) SL(1,1,1,1,1,5) _"};
  EliminateItem* listener = board.Item({0, 0});
  EliminateItem& slots = *listener->itemController;
  // Draws of 0 to 9 against the weights above, one for each of the three reels; a draw of 0 and one of 1 both land on
  // the first.
  const struct {
    std::vector<double> draws;
    std::array<int, 3> reels;
  } spins[] = {
      {{0, 1, 2}, {0, 0, 1}},
      {{3, 4, 5}, {2, 3, 4}},
      {{6, 9, 0}, {5, 5, 0}},
  };
  int reaction = 1000;
  for (const auto& [draws, reels] : spins) {
    SCOPED_TRACE(reaction);
    slots.lifeIndex = slots.totalLifeCount - 1;
    Random::Game().Script(draws);
    ASSERT_TRUE(listener->PropDestroy(false, reaction++, Bomb));
    EXPECT_EQ(Random::Game().ScriptLeft(), 0);
    for (size_t reel = 0; reel < reels.size(); ++reel) EXPECT_EQ(slots.slotTargetIndexs[reel], reels[reel]) << reel;
    EXPECT_TRUE(slots.isSlotScrolling);
  }
}

TEST(MachineOrder, ATrainStepsFrameByFrameAndHoldsTheCellItLeftUntilItIsMostlyThrough) {
  Board board{". . . . _ _ _", "train a1 d1", "targets Train:5"};
  EliminateItem& train = *board.Item({0, 0});
  ASSERT_EQ(train.itemType, Train);
  ASSERT_EQ(train.pathGrids.size(), 3u);
  // Hits reach the train through its track.
  const auto hit = [&](int reaction) {
    ASSERT_TRUE(board.Item({0, 3})->NormalDestroy(false, reaction, false, Match1, 0));
  };

  for (int step = 1; step <= 2; ++step) {
    hit(1000 + step);
    EliminateGrid& from = *board.Grid({0, step - 1});
    const Vec3 start = from.Position(), end = board.Grid({0, step})->Position();
    ASSERT_NEAR(end.x - start.x, .76f, 1e-5f);
    EXPECT_EQ(board.At(0, step), Train) << step;
    EXPECT_EQ(board.At(0, step - 1), None) << step;
    EXPECT_EQ(train.pathIndex, 3 - step);
    EXPECT_EQ(train.trainHead->Require<Animator>()->CurrentStateName(), "move_horizon");
    hit(2000 + step);  // A moving train cannot be interrupted.
    EXPECT_EQ(train.pathMoveCount, 0);
    // 1.5 a second is 0.025 a frame, the first in the hit's own frame, eased in and out over the cell's 0.76; the cell
    // it left is held until 0.6. After the frames stepped:
    const struct {
      int frame;
      float x;
      bool isHeld;
    } frames[] = {{0, .0014f, true},   {11, .1642f, true}, {19, .38f, true},   {22, .4649f, true},
                  {24, .5195f, false}, {31, .681f, false}, {38, .7586f, false}};
    int frame = 0;
    for (const auto& [at, x, isHeld] : frames) {
      SCOPED_TRACE(testing::Message() << step << " frame " << at);
      board.Step(at - frame);
      frame = at;
      EXPECT_NEAR(train.Position().x - start.x, x, 1e-4f);
      EXPECT_TRUE(train.animating);
      if (isHeld) {
        EXPECT_GT(from.GetFallLockCountDown(), 1e30f);
      } else {
        EXPECT_FLOAT_EQ(from.GetFallLockCountDown(), 0.001f);
      }
    }
    // Forty steps of 0.025 add up to a shade under 1 in single precision, so a 41st frame still runs.
    board.Step(2);
    EXPECT_TRUE(train.animating) << step;
    board.Step();
    EXPECT_FALSE(train.animating) << step;
    EXPECT_EQ(train.Position(), end) << step;
    board.Step();
    EXPECT_FALSE(from.IsFallLocked()) << step;
  }

  hit(1003);
  EXPECT_EQ(train.parentGrid->Place(), (GridPosition{0, 3}));
  EXPECT_EQ(train.pathIndex, 1);
  EXPECT_EQ(train.trainHead->Require<Animator>()->CurrentStateName(), "idle") << "it rolls into the last cell at rest";
  ASSERT_TRUE(board.RunUntil([&] { return board.Count(Train) == 0; }, 5));
  EXPECT_EQ(board.TargetLeft(Train), 4);
}

}  // namespace
}  // namespace EliminateModule
