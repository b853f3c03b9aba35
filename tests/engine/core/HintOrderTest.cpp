#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateReactInfo.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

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

// A cycle takes 1 / 0.3 s, 200 frames: the swap piece nudges up a cell's 0.76 times the move curve (two nudges of 0.24
// at 0.08 and 0.24 of the cycle, a third at 0.58, at rest from 0.66), and the others pulse with the scale curve; the
// swap piece's pulse is the one of the frame before.
TEST(HintOrder, AfterItsDelayTheSwapPieceNudgesTowardItsPartnerAndPulsesAFrameBehindTheOthers) {
  HintBoard f;
  Node *swapped = f.Wave({0, 1}), *other = f.Wave({1, 0});
  f.Mover().ShowHint(f.Info(), 1);
  f.board.Step(61);
  const struct {
    int frame;
    float y, swappedScale, otherScale;
  } frames[] = {
      {0, 0, 1, 1},
      {16, .1824f, 1.13843f, 1.14f},   // The first nudge, at 0.08 of the cycle.
      {17, .18035f, 1.14f, 1.13843f},  // The swap piece catches up with the pulse.
      {32, 0, 1.00157f, 1},
      {50, .17456f, 1.13843f, 1.13398f},  // Falling back from the second.
      {116, .1824f, 1.13843f, 1.14f},
      {150, 0, 1, 1},
  };
  int frame = 0;
  for (const auto& [at, y, swappedScale, otherScale] : frames) {
    SCOPED_TRACE(at);
    f.board.Step(at - frame);
    frame = at;
    EXPECT_NEAR(swapped->LocalPosition().y, y, 1e-4f);
    EXPECT_EQ(swapped->LocalPosition().x, 0);
    EXPECT_NEAR(swapped->LocalScale().x, swappedScale, 1e-4f);
    EXPECT_NEAR(other->LocalScale().x, otherScale, 1e-4f);
  }
  // It starts over after 200 frames.
  float highest = 0;
  f.board.Step(210 - frame);
  for (frame = 210; frame < 222; ++frame, f.board.Step()) {
    highest = std::max(highest, swapped->LocalPosition().y);
  }
  EXPECT_NEAR(highest, .1824f, 1e-4f);
}

TEST(HintOrder, NothingMovesBeforeTheDelayIsOver) {
  HintBoard f;
  Node* swapped = f.Wave({0, 1});
  f.Mover().ShowHint(f.Info(), 1);
  // Rate zero is the rest pose, so the first frame that shows is the one after the delay.
  f.board.Step(61);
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
  f.board.Step(30);
  piece->falling = false;
  f.board.Step(60);
  EXPECT_EQ(swapped->LocalPosition().y, 0);
  f.Mover().ReShowHint();
  f.board.Step(300 + 10);
  EXPECT_GT(swapped->LocalPosition().y, 0);
}

}  // namespace
}  // namespace EliminateModule
