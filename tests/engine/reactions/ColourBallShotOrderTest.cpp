#include "engine/reactions/EliminateReact.h"
#include "platform/animation/Animator.h"
#include "tests/engine/support/Board.h"

// The pace of a colour ball: one shot every fourth frame, whatever its random wait of 0.054 to 0.066 s, each in the air
// for 36 frames, and the pieces destroyed together once the last shot is down.

namespace EliminateModule {
namespace {

int Shining(const Board& board, std::initializer_list<GridPosition> places) {
  int shining = 0;
  for (const GridPosition place : places) shining += board.Item(place)->exchangeShine;
  return shining;
}

int Dying(const Board& board, std::initializer_list<GridPosition> places) {
  int dying = 0;
  for (const GridPosition place : places) dying += board.Item(place)->dying;
  return dying;
}

TEST(ColourBallShots, LeaveEveryFourthFrameAndDestroyTogetherAfterTheLastLands) {
  Board board{"E x5 1 x5 1 x5 1"};
  const auto reds = {GridPosition{0, 2}, GridPosition{0, 4}, GridPosition{0, 6}};
  const EliminateReactInfo react = board.Manager().Combine(board.Item({0, 0}), nullptr);
  ASSERT_EQ(react.reactType, EliminateReactType::exchangeBall);
  bool hasReported = false;
  board.Reactions().PropReactions({react}, -1, [&] { hasReported = true; });

  std::vector<int> shining{Shining(board, reds)};
  for (int frame = 1; frame <= 8; ++frame) {
    board.Step();
    shining.push_back(Shining(board, reds));
  }
  EXPECT_EQ(shining, (std::vector{1, 1, 1, 1, 2, 2, 2, 2, 3}));

  // The third shot left on frame 8 and lands on frame 44; the ball sees it down on the next frame.
  board.Step(44 - 8);
  EXPECT_EQ(Dying(board, reds), 0);
  EXPECT_FALSE(hasReported);
  board.Step();
  EXPECT_EQ(Dying(board, reds), 3);
  EXPECT_TRUE(hasReported);
}

// A shot that breaks a cover leaves the piece under it free, and while shots are still leaving it is shot again. The
// many reds keep the ball shooting for longer than a shot is in the air.
TEST(ColourBallShots, APieceUnderACoverIsShotAgainOnceTheCoverGives) {
  Board board{"E x5 1 x5 1+i1 x5 1 x5 1", "x5 1 x5 1 x5 1 x5 1 x5", "1 x5 1 x5 1 x5 1 x5 1", "x5 1 x5 1 x5 1 x5 1 x5",
              "1 x5 1 x5 1 x5 1 x5 1"};
  const GridPosition under{4, 4};
  const EliminateReactInfo react = board.Manager().Combine(board.Item({4, 0}), nullptr);
  ASSERT_EQ(react.reactType, EliminateReactType::exchangeBall);
  ASSERT_EQ(react.exchangeType, EliminateItemType::Match1);
  bool hasReported = false;
  board.Reactions().PropReactions({react}, -1, [&] { hasReported = true; });
  ASSERT_TRUE(board.RunUntil([&] { return hasReported; }, 10));
  const EliminateItem* cover = board.Item(under, EliminateLayer::Up1);
  EXPECT_TRUE(!cover || cover->dying);
  const EliminateItem* item = board.Item(under);
  EXPECT_TRUE(!item || item->dying);
  board.Settle();
}

// A ball paired with a prop fires the props it made in the order its shots landed, with a pause between two: 0.03 s,
// two frames, for bombs and 0.06 s, four frames, for the others. Bombs made by a ball give one "normal" shake between
// them and none of their own.
TEST(ColourBallShots, ThePropsOfAPairFireOneByOneAtTheirPace) {
  struct Case {
    const char* row;
    EliminateItemType made;
    std::vector<int> firingFrames;
  };
  for (const Case& test : {Case{"E B 1 x5 1 x5 1", EliminateItemType::Bomb, {0, 2, 4}},
                           Case{"E M 1 x5 1 x5 1", EliminateItemType::Missle, {0, 4, 8}}}) {
    Board board{test.row};
    const auto places = {GridPosition{0, 2}, GridPosition{0, 4}, GridPosition{0, 6}};
    const EliminateReactInfo react = board.Manager().Combine(board.Item({0, 0}), board.Item({0, 1}));
    board.Reactions().PropReactions({react}, -1, nullptr);
    ASSERT_TRUE(board.RunUntil(
        [&] { return std::ranges::all_of(places, [&](GridPosition at) { return board.At(at.h, at.w) == test.made; }); },
        2));
    std::vector<EliminateItem*> waiting;
    for (const GridPosition place : places) waiting.push_back(board.Item(place));
    std::vector<int> firingFrames;
    for (int frame = 0; frame <= 20 && !waiting.empty(); ++frame) {
      board.Step();
      const size_t before = waiting.size();
      std::erase_if(waiting, [](const EliminateItem* prop) { return prop->itemLock || prop->dying; });
      firingFrames.insert(firingFrames.end(), before - waiting.size(), frame);
    }
    ASSERT_FALSE(firingFrames.empty());
    const int first = firingFrames.front();
    for (int& frame : firingFrames) frame -= first;
    EXPECT_EQ(firingFrames, test.firingFrames) << test.row;
    if (test.made == EliminateItemType::Bomb) {
      EXPECT_EQ(board.Manager().baseCamera->GetNode()->Require<Animator>()->CurrentStateName(), "normal");
    }
    board.Settle();
  }
}

}  // namespace
}  // namespace EliminateModule
