#include "platform/animation/Animator.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// A hit on the stripe as a blast would deliver it: on one of its cells, within a reaction of its own.
void Hit(Board& board, GridPosition place, int reaction) {
  ASSERT_TRUE(board.Item(place)) << "no listener at " << place.h << "," << place.w;
  board.Item(place)->PropDestroy(false, reaction, Bomb);
}

TEST(CandyStripeOrder, QueuedHitsTakeTheFarEndsTwoThirdsOfASecondApart) {
  Board board{"S> S> S> S> _ _ _", "targets CandyStripeSoft:5"};
  EliminateItem& head = *board.Item({0, 0})->itemController;
  ASSERT_EQ(head.candyStripeLength, 3);
  const int halfStep = 20;

  Hit(board, {0, 1}, 1000);
  Hit(board, {0, 2}, 1001);
  EXPECT_EQ(head.candyStripeDestroyCount, 2);
  EXPECT_EQ(head.candyStripeAnimator->CurrentStateName(), "move4");

  // The far end goes when a third of a second has run; the second hit plays once the first has fully run, a third of a
  // second later, and takes the next cell a third of a second after that. By the frames stepped, in thirds:
  const struct {
    int thirds, framesOver;
    EliminateItemType third, second;
    int queued, length, listeners;
    const char* state;
  } frames[] = {
      {1, -1, CandyStripeSoftListener, CandyStripeSoftListener, 2, 3, 4, "move4"},
      {1, 0, None, CandyStripeSoftListener, 2, 2, 3, "move4"},
      {2, -1, None, CandyStripeSoftListener, 2, 2, 3, "move4"},
      {2, 0, None, CandyStripeSoftListener, 1, 2, 3, "move3"},
      {3, -1, None, CandyStripeSoftListener, 1, 2, 3, "move3"},
      {3, 0, None, None, 1, 1, 2, "move3"},
      {4, 0, None, None, 0, 1, 2, "move3"},
  };
  int stepped = 0;
  for (const auto& [thirds, framesOver, third, second, queued, length, listeners, state] : frames) {
    const int frame = thirds * halfStep + framesOver;
    SCOPED_TRACE(frame);
    board.Step(frame - stepped);
    stepped = frame;
    EXPECT_EQ(board.At(0, 3), third);
    EXPECT_EQ(board.At(0, 2), second);
    EXPECT_EQ(head.candyStripeDestroyCount, queued);
    EXPECT_EQ(head.candyStripeLength, length);
    EXPECT_EQ(head.listenerGrids.size(), size_t(listeners));
    EXPECT_EQ(head.candyStripeAnimator->CurrentStateName(), state);
  }
  EXPECT_EQ(board.At(0, 1), CandyStripeSoftListener);
  EXPECT_EQ(board.At(0, 0), CandyStripeSoftListener);
  EXPECT_EQ(board.TargetLeft(CandyStripeSoft), 5);
}

TEST(CandyStripeOrder, TheLastBodyPieceTakesTheHeadWithItAndCountsOnce) {
  Board board{"Tv _ _", "Tv _ _", "targets CandyStripeHard:5"};
  EliminateItem& head = *board.Item({1, 0})->itemController;
  const Ref<EliminateItem> headRef = &head;
  ASSERT_EQ(head.candyStripeLength, 1);
  const int halfStep = 20;

  Hit(board, {0, 0}, 1000);
  board.Step(halfStep);
  EXPECT_EQ(board.At(0, 0), None);
  EXPECT_EQ(board.At(1, 0), CandyStripeHardListener);
  board.Step(halfStep - 1);
  EXPECT_EQ(board.At(1, 0), CandyStripeHardListener);
  EXPECT_EQ(board.TargetLeft(CandyStripeHard), 5);
  board.Step();
  EXPECT_EQ(board.At(1, 0), None);
  EXPECT_EQ(board.TargetLeft(CandyStripeHard), 4);
  EXPECT_TRUE(head.dying);
  board.Settle();
  EXPECT_EQ(board.TargetLeft(CandyStripeHard), 4);
  EXPECT_FALSE(headRef && headRef->IsActive());
}

}  // namespace
}  // namespace EliminateModule
