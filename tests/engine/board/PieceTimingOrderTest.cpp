#include "engine/presentation/EliminateSpine.h"
#include "tests/engine/board/Hits.h"

// The frames at which a piece's timed steps land: removal after a delay, the slide into a new prop, grass growing.

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Six frames of 1/60 s leave a hair of the tenth in single precision, so the piece goes on the seventh.
TEST(PieceTimingOrder, APieceLeavingByAnExitGoesWhenItsTenthOfASecondHasRunOut) {
  Board board{"1 2 3"};
  EliminateItem* piece = board.Item({0, 0});
  piece->ExitDestroy();
  EXPECT_TRUE(piece->IsDying());
  board.Step(6);
  EXPECT_EQ(board.Grid({0, 0})->GetMatchItem(), piece);
  board.Step();
  EXPECT_EQ(board.Grid({0, 0})->GetMatchItem(), nullptr);
  EXPECT_FALSE(piece->IsActive());
}

// At 6.5 a second the rate is 0.1083 a frame: the piece stands at that share of the way to the prop's cell, two cells
// (1.52) to the right, for ten frames and goes in the step that takes the rate past 1.
TEST(PieceTimingOrder, AMergedPieceSlidesByFrameTimeTimesItsSpeedAndGoesWhenTheRateReachesOne) {
  Board board{"1 2 3"};
  EliminateItem* piece = board.Item({0, 0});
  ASSERT_TRUE(piece->enableSyntheticMove);
  const float from = piece->Position().x;
  ASSERT_NEAR(board.Grid({0, 2})->Position().x - from, 1.52f, 1e-5f);
  ASSERT_TRUE(piece->SyntheticDestroy(false, board.Grid({0, 2}), 1));
  EXPECT_TRUE(piece->IsDying());
  const float shown[] = {0, .16467f, .32933f, .494f, .65867f, .82333f, .988f, 1.15267f, 1.31733f, 1.482f};
  for (size_t frame = 0; frame < std::size(shown); ++frame) {
    ASSERT_EQ(board.Grid({0, 0})->GetMatchItem(), piece) << "frame " << frame;
    EXPECT_NEAR(piece->Position().x - from, shown[frame], 1e-4f) << "frame " << frame;
    board.Step();
  }
  EXPECT_EQ(board.Grid({0, 0})->GetMatchItem(), nullptr);
  EXPECT_FALSE(piece->IsActive());
}

TEST(PieceTimingOrder, GrassIsThereAtOnceAndItsPieceGrowsWhenThreeTenthsOfASecondHaveRunOut) {
  Board board{"1 2 3"};
  EliminateGrid& cell = *board.Grid({0, 1});
  ASSERT_TRUE(cell.SpreadGrass());
  EXPECT_TRUE(cell.ExistGrass());
  EXPECT_FALSE(cell.SpreadGrass());
  const int frames = 18;
  board.Step(frames - 1);
  EXPECT_EQ(board.Count(Grass), 0);
  board.Step();
  EXPECT_EQ(board.Count(Grass), 1);
}

// A second runs out on the 61st frame, as sixty steps of 1/60 s fall short of it in single precision.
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
    const int frames = stopsAt < 0 ? 61 : stopsAt;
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
