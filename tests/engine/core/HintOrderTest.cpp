#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateReactInfo.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

constexpr float kCyclesPerSecond = .3f;

// Frames that a delay lasts when it is counted down by the frame time while it is above zero.
int FramesOf(float delay) {
  int frames = 0;
  for (; delay > 0; delay -= Time::kStep) ++frames;
  return frames;
}

struct HintBoard {
  HintBoard() : board{"1 2 1", "3 1 4"} {}

  EliminateHintInfo Info() const {
    return {.switchFromGrid = board.Grid({0, 1}),
            .switchToGrid = board.Grid({1, 1}),
            .otherGrids = {board.Grid({1, 0}), board.Grid({1, 2})}};
  }
  Node* Wave(GridPosition place) const { return board.Item(place)->GetWaveTransform(); }
  EliminateMove& Mover() const { return *board.Manager().GetMover(); }

  Board board;
};

TEST(HintOrder, AfterItsDelayTheSwapPieceNudgesTowardItsPartnerAndPulsesAFrameBehindTheOthers) {
  HintBoard f;
  EliminateMove& mover = f.Mover();
  Node *swapped = f.Wave({0, 1}), *other = f.Wave({1, 0});
  mover.ShowHint(f.Info(), 1);
  f.board.Step(FramesOf(1));
  float rate = 0, pulse = 1;
  for (int frame = 0; frame < 450; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_NEAR(swapped->LocalPosition().y, mover.hintMove.Evaluate(rate) * 0.76f, 1e-5f);
    ASSERT_EQ(swapped->LocalPosition().x, 0);
    ASSERT_NEAR(swapped->LocalScale().x, pulse, 1e-5f);
    pulse = mover.hintScale.Evaluate(rate);
    ASSERT_NEAR(other->LocalScale().x, pulse, 1e-5f);
    rate += Time::kStep * kCyclesPerSecond;
    if (rate > 1) rate = 0;
    f.board.Step();
  }
}

TEST(HintOrder, NothingMovesBeforeTheDelayIsOver) {
  HintBoard f;
  Node* swapped = f.Wave({0, 1});
  f.Mover().ShowHint(f.Info(), 1);
  // Rate zero is the rest pose, so the first frame that shows is the one after the delay.
  f.board.Step(FramesOf(1));
  EXPECT_EQ(swapped->LocalPosition().y, 0);
  f.board.Step();
  EXPECT_GT(swapped->LocalPosition().y, 0);
}

TEST(HintOrder, ANewHintOrNoneResetsTheLastOneAndAWonLevelShowsNone) {
  HintBoard f;
  Node *swapped = f.Wave({0, 1}), *other = f.Wave({1, 2});
  f.Mover().ShowHint(f.Info(), 0);
  f.board.Step(10);
  ASSERT_GT(swapped->LocalPosition().y, 0);
  ASSERT_NE(other->LocalScale().x, 1);
  f.Mover().ShowHint(std::nullopt, 0);
  EXPECT_EQ(swapped->LocalPosition().y, 0);
  EXPECT_EQ(other->LocalScale().x, 1);
  f.board.Step(10);
  EXPECT_EQ(swapped->LocalPosition().y, 0);

  f.board.Manager().isWin = true;
  f.Mover().ShowHint(f.Info(), 0);
  f.board.Step(10);
  EXPECT_EQ(swapped->LocalPosition().y, 0);
  f.board.Manager().isWin = false;
}

TEST(HintOrder, AHintWhosePieceIsBusyWhenItsDelayEndsWaitsForTheNextShowing) {
  HintBoard f;
  EliminateItem* piece = f.board.Item({0, 1});
  Node* swapped = piece->GetWaveTransform();
  f.Mover().ShowHint(f.Info(), .5f);
  piece->falling = true;
  f.board.Step(FramesOf(.5f));
  piece->falling = false;
  f.board.Step(60);
  EXPECT_EQ(swapped->LocalPosition().y, 0);
  f.Mover().ReShowHint();
  f.board.Step(FramesOf(5) + 10);
  EXPECT_GT(swapped->LocalPosition().y, 0);
}

}  // namespace
}  // namespace EliminateModule
