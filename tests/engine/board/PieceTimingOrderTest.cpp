#include "engine/core/EliminateMoveConfig.h"
#include "engine/presentation/EliminateSpine.h"
#include "tests/engine/board/Hits.h"

// The frames at which a piece's timed steps land: removal after a delay, the slide into a new prop, grass growing.

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// The frames a count-down of `seconds` by the frame time takes to stop being positive.
int FramesToRunOut(float seconds) {
  int frames = 0;
  for (; seconds > 0; seconds -= Time::Delta()) ++frames;
  return frames;
}

TEST(PieceTimingOrder, APieceLeavingByAnExitGoesWhenItsTenthOfASecondHasRunOut) {
  Board board{"1 2 3"};
  EliminateItem* piece = board.Item({0, 0});
  piece->ExitDestroy();
  EXPECT_TRUE(piece->IsDying());
  const int frames = FramesToRunOut(0.1f);
  board.Step(frames - 1);
  EXPECT_EQ(board.Grid({0, 0})->GetMatchItem(), piece);
  board.Step();
  EXPECT_EQ(board.Grid({0, 0})->GetMatchItem(), nullptr);
  EXPECT_FALSE(piece->IsActive());
}

TEST(PieceTimingOrder, AMergedPieceSlidesByFrameTimeTimesItsSpeedAndGoesWhenTheRateReachesOne) {
  Board board{"1 2 3"};
  EliminateItem* piece = board.Item({0, 0});
  ASSERT_TRUE(piece->enableSyntheticMove);
  const Vec3 from = piece->Position(), to = board.Grid({0, 2})->Position();
  ASSERT_TRUE(piece->SyntheticDestroy(false, board.Grid({0, 2}), 1));
  EXPECT_TRUE(piece->IsDying());
  float rate = 0;
  for (int frame = 0; rate < 1; ++frame) {
    ASSERT_EQ(board.Grid({0, 0})->GetMatchItem(), piece) << "frame " << frame;
    const Vec3 expected = from + (to - from) * rate;
    ASSERT_NEAR(piece->Position().x, expected.x, 1e-5f) << "frame " << frame;
    board.Step();
    rate += Time::Delta() * EliminateMoveConfig::Instance().syntheticSpeed;
  }
  EXPECT_EQ(board.Grid({0, 0})->GetMatchItem(), nullptr);
}

TEST(PieceTimingOrder, GrassIsThereAtOnceAndItsPieceGrowsWhenThreeTenthsOfASecondHaveRunOut) {
  Board board{"1 2 3"};
  EliminateGrid& cell = *board.Grid({0, 1});
  ASSERT_TRUE(cell.SpreadGrass());
  EXPECT_TRUE(cell.ExistGrass());
  EXPECT_FALSE(cell.SpreadGrass());
  const int frames = FramesToRunOut(0.3f);
  board.Step(frames - 1);
  EXPECT_EQ(board.Count(Grass), 0);
  board.Step();
  EXPECT_EQ(board.Count(Grass), 1);
}

TEST(PieceTimingOrder, ADeathClipKeepsThePieceUpToOneSecondOrUntilTheClipIsOver) {
  for (const int stopsAt : {-1, 20}) {
    SCOPED_TRACE(stopsAt);
    Board board{"pig 2"};
    EliminateItem& bank = *board.Item({0, 0});
    bank.enableDelayRelease = bank.spineAnimator->shouldPlaySpine = true;
    const int waiting = bank.destroyTargetType != None ? 1 : 0;
    bank.Dying();
    bank.DestroyItem(true);
    EXPECT_EQ(board.Grid({0, 0})->GetMatchItem(), nullptr);
    const int frames = stopsAt < 0 ? FramesToRunOut(1) : stopsAt;
    for (int frame = 1; frame < frames; ++frame) {
      board.Step();
      ASSERT_TRUE(bank.IsActive()) << "frame " << frame;
      ASSERT_EQ(board.Manager().waitToGenerateCount, waiting);
      if (frame == stopsAt - 1) bank.spineAnimator->shouldPlaySpine = false;
    }
    board.Step();
    EXPECT_FALSE(bank.IsActive());
    EXPECT_EQ(board.Manager().waitToGenerateCount, 0);
  }
}

}  // namespace
}  // namespace EliminateModule
