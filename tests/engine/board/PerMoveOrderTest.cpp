#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(PerMoveOrder, AScallopTurnsSixTenthsOfASecondAfterTheReactionsAndARepeatRestartsTheWait) {
  Board board{"Scallop ScallopFold _ _"};
  EliminateItem& open = *board.Item({0, 0});
  EliminateItem& closed = *board.Item({0, 1});
  ASSERT_NE(open.destroyRestrictType.at(0), None);
  ASSERT_EQ(closed.destroyRestrictType.at(0), None);
  // 0.6 s is 36 frames, of which the frame that starts the wait is the first.
  const int turn = 35;

  PageOf(board).SpreadOneInteractionReactionDoneEvent();
  board.Step(turn / 2);
  // Told again before it has turned, it is still open, so it starts closing anew.
  closed.dying = true;
  PageOf(board).SpreadOneInteractionReactionDoneEvent();
  board.Step(turn - 1);
  EXPECT_NE(open.destroyRestrictType[0], None);
  board.Step();
  EXPECT_EQ(open.destroyRestrictType[0], None);
  EXPECT_EQ(closed.destroyRestrictType[0], All) << "turned by the first call only";

  board.Step(turn);
  EXPECT_EQ(closed.destroyRestrictType[0], All) << "a dying shell stays as it is";
}

TEST(PerMoveOrder, OneMoveBeginsAndEndsOnceForABigPieceAndClearsItsReactions) {
  Board board{"U U _ _", "U U _ _"};
  EliminateItem& saucer = *board.Item({0, 0})->itemController;
  const int lives = saucer.lifeIndex;
  saucer.FromListenerDestroy(Bomb, board.Item({0, 0}), 5);
  saucer.FromListenerDestroy(Bomb, board.Item({1, 1}), 5);
  EXPECT_EQ(saucer.lifeIndex, lives - 1);
  EXPECT_THAT(saucer.oneRoundControllerDestroyReactionMap, testing::ElementsAre(5));

  std::set<EliminateItemType> destroyed;
  PageOf(board).SpreadOneInteractionDoneBeforeReactionEvent();
  EXPECT_TRUE(saucer.oneNewInteractionRound);
  PageOf(board).SpreadOneInteractionDoneAfterReactionEvent();
  EXPECT_FALSE(saucer.oneNewInteractionRound);
  PageOf(board).SpreadOneInteractionDoneEvent(destroyed);
  EXPECT_TRUE(saucer.oneRoundControllerDestroyReactionMap.empty());
  saucer.FromListenerDestroy(Bomb, board.Item({0, 1}), 5);
  EXPECT_EQ(saucer.lifeIndex, lives - 2);
}

}  // namespace
}  // namespace EliminateModule
