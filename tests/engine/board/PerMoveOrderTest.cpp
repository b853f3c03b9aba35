#include "engine/core/EliminateMoveConfig.h"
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

// A piece already pushed to (0.3, 0.4) is half a unit out, so a push of 0.6 moves it a sixth as far: to (0.4, 0.4).
// It then swings back 0.152 along (0.7, 0.8) and forward 0.038, through the midpoints of those turns, and comes to
// rest at its place.
TEST(PerMoveOrder, AWobbleSwingsThroughThreeCurvesFromWhereThePieceStands) {
  Board board{"1 _"};
  EliminateItem& piece = *board.Item({0, 0});
  Node& wave = *piece.GetWaveTransform();
  auto& settings = *board.Manager().GetComponent<EliminateMoveConfig>();
  const auto expectAt = [&](Vec2 expected, const char* when) {
    EXPECT_NEAR(wave.LocalPosition().x, expected.x, 1e-4f) << when;
    EXPECT_NEAR(wave.LocalPosition().y, expected.y, 1e-4f) << when;
  };

  // The first curve is 0.756 long all round, so this speed takes it a quarter of the way each frame.
  settings.waveSpeed = 1.756474f * 15;
  wave.SetLocalPosition({0.3f, 0.4f, 0});
  piece.Wave({0.6f, 0, 0}, 0);
  board.Step(2);
  expectAt({0.312489f, 0.335701f}, "half way along the first curve");

  // Fast enough to finish a curve in a frame, it shows where each curve starts.
  settings.waveSpeed = 1e4f;
  wave.SetLocalPosition({0.3f, 0.4f, 0});
  piece.Wave({0.6f, 0, 0}, 0);
  board.Step();
  expectAt({0.149954f, 0.142804f}, "between the push and the swing back");
  board.Step();
  expectAt({-0.037535f, -0.042897f}, "between the swing back and the swing forward");
  board.Step();
  expectAt({0, 0}, "at rest");
}

TEST(PerMoveOrder, AFruitTreeThatHasGivenEnoughClosesForGood) {
  Board board{"Generator3 _ _"};
  EliminateItem& tree = *board.Item({0, 0});
  ASSERT_TRUE(tree.CanDestroy(All));
  Node* regrowing = tree.lifeShowGOs.at(0)->Find("../2_0");
  regrowing->SetActive(true);

  tree.OnItemGenerateEnough();
  EXPECT_TRUE(tree.showGO->Require("close")->IsActiveSelf());
  EXPECT_THAT(tree.destroyRestrictType, testing::Each(None));
  EXPECT_FALSE(tree.CanDestroy(All));
  for (const Node* life : tree.lifeShowGOs) EXPECT_FALSE(life->IsActiveSelf()) << life->name;
  EXPECT_FALSE(regrowing->IsActiveSelf());
}

}  // namespace
}  // namespace EliminateModule
