#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// A bubble machine draws each bubble's piece and then its colour before it draws the next bubble's piece. The colour
// draw runs from 0 to the total of the dye weights, here five colours at 1 each; it gives the first colour whose
// running weight reaches it and is not the piece's own, and failing that the first colour with a weight.

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(BubbleDraws, EachBubbleDrawsItsPieceThenAColourOtherThanThePiecesOwn) {
  Board board{"BubbleMachine 1 2 3 4 5 1 2"};
  // The pieces b1 to h1 are the candidates; each piece is drawn among those still without a bubble.
  Random::Game().Script({
      0, 0,  // b1, a Match1: a draw of 0 reaches Match1, its own, and goes on to Match2.
      3, 5,  // f1, a Match5: a draw of 5 reaches only Match5, its own, and falls back to Match1.
      1, 3,  // d1, a Match3: a draw of 3 reaches Match3, its own, and goes on to Match4.
  });
  board.Reactions().GenerateItemsOnDestroy(board.Item({0, 0}), {});
  EXPECT_EQ(Random::Game().ScriptLeft(), 0);
  board.Run(4);

  std::map<int, EliminateItemType> bubbles;  // By column.
  for (int w = 1; w <= 7; ++w) {
    if (const EliminateItem* carrier = board.Item({0, w}); carrier->ExistBubbleItem()) {
      bubbles[w] = carrier->bubbleItem->itemType;
    }
  }
  EXPECT_EQ(bubbles, (std::map<int, EliminateItemType>{{1, Match2}, {3, Match4}, {5, Match1}}));
}

// The cell a bubble flies to is held for falls from the throw on. A piece there stays held on every frame; an empty
// cell is let go on the first frame and held again on the next, in turn, so that a piece may fall in.
TEST(BubbleFlight, HoldsItsCellAndLetsAnEmptyOneGoOnEveryOtherFrame) {
  Board board{"1 _"};
  constexpr float kHold = 2.7222588e38f, kRelease = .01f;
  EliminateGrid *full = board.Grid({0, 0}), *empty = board.Grid({0, 1});
  board.Reactions().GenerateOneBubbleItemFly(Match2, full->Position() + Vec3(0, 3, 0), full);
  board.Reactions().GenerateOneBubbleItemFly(Match2, empty->Position() + Vec3(0, 3, 0), empty);
  std::vector<float> fullLocks{full->GetFallLockCountDown()}, emptyLocks{empty->GetFallLockCountDown()};
  for (int frame = 1; frame <= 4; ++frame) {
    board.Step();
    fullLocks.push_back(full->GetFallLockCountDown());
    emptyLocks.push_back(empty->GetFallLockCountDown());
  }
  EXPECT_EQ(fullLocks, (std::vector{kHold, kHold, kHold, kHold, kHold}));
  EXPECT_EQ(emptyLocks, (std::vector{kRelease, kHold, kRelease, kHold, kRelease}));

  // On landing both cells are let go.
  ASSERT_TRUE(board.RunUntil([&] { return full->GetMatchItem()->ExistBubbleItem(); }, 5));
  board.Step();
  EXPECT_LT(full->GetFallLockCountDown(), kRelease + 1e-6f);
  EXPECT_LT(empty->GetFallLockCountDown(), kRelease + 1e-6f);
}

// A machine that is hit while no page is shown throws nothing.
TEST(BubbleDraws, WithoutAPageNoBubbleIsThrown) {
  Board board{"BubbleMachine 1 2"};
  EliminateItem* machine = board.Item({0, 0});
  const Ref<EliminatePage> page = board.Manager().currentPage;
  board.Manager().currentPage = {};
  board.Reactions().GenerateBubbles(machine);
  board.Manager().currentPage = page;
  board.Run(4);
  EXPECT_FALSE(board.Item({0, 1})->ExistBubbleItem());
  EXPECT_FALSE(board.Item({0, 2})->ExistBubbleItem());
}

}  // namespace
}  // namespace EliminateModule
