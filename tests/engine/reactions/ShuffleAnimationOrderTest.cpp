#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"
#include "tools/level_compiler/LevelCompiler.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Two pieces trade cells: the data changes once the shuffle's first 0.3 s have passed, and then each piece steps back
// 0.3 of a cell, glides as far past its new cell and settles on it.
TEST(ShuffleAnimation, PiecesPullBackOvershootAndSettleAfterTheDataHasChanged) {
  Board board{"1 2 3", "4 5 6"};
  EliminateGrid *left = board.Grid({0, 0}), *right = board.Grid({0, 1});
  EliminateItem *goingRight = left->GetMatchItem(), *goingLeft = right->GetMatchItem();
  EliminateItem* removed = board.Item({1, 2});
  const float from = left->Position().x, to = right->Position().x, swing = .3f * kGridSideSize;
  board.Reactions().RefreshGrids(
      {{left, right, goingRight}, {right, left, goingLeft}, {board.Grid({1, 2}), {}, removed}});

  int frame = 0;
  for (; board.Grid({0, 1})->GetMatchItem() != goingRight && frame < 60; ++frame) {
    EXPECT_TRUE(board.Reactions().IsRefreshing(false)) << frame;
    EXPECT_FALSE(removed->dying) << frame;
    board.Step();
  }
  EXPECT_EQ(frame, 18) << "0.3 s";
  EXPECT_EQ(left->GetMatchItem(), goingLeft);
  EXPECT_TRUE(removed->dying);
  EXPECT_FLOAT_EQ(goingRight->Position().x, from);

  std::vector<float> xs;
  for (; board.Reactions().IsRefreshing(false) && frame < 200; ++frame) {
    xs.push_back(goingRight->Position().x);
    board.Step();
  }
  const auto [lowest, highest] = std::minmax_element(xs.begin(), xs.end());
  EXPECT_FLOAT_EQ(*lowest, from - swing);
  EXPECT_FLOAT_EQ(*highest, to + swing);
  EXPECT_LT(lowest - xs.begin(), highest - xs.begin());
  EXPECT_FLOAT_EQ(goingRight->Position().x, to);
  EXPECT_FLOAT_EQ(goingLeft->Position().x, from);
  // 0.2 s back, 0.5 s across and 0.15 s to settle, and a frame between strokes.
  EXPECT_NEAR(int(xs.size()), 12 + 1 + 30 + 1 + 9, 3);
}

// Each step of a stroke is as long as the frame in which it was shown: a frame in which no time passes still shows the
// step that the frame before it took, and then the pieces stand still.
TEST(ShuffleAnimation, AStrokeStepsByTheTimeOfTheFrameItWasShownIn) {
  Board board{"1 2"};
  EliminateGrid *left = board.Grid({0, 0}), *right = board.Grid({0, 1});
  EliminateItem* goingRight = left->GetMatchItem();
  const float from = left->Position().x, swing = .3f * kGridSideSize;
  board.Reactions().RefreshGrids({{left, right, goingRight}, {right, left, right->GetMatchItem()}});
  board.Step(18);
  ASSERT_EQ(right->GetMatchItem(), goingRight);
  EXPECT_FLOAT_EQ(goingRight->Position().x, from);

  Time::SetScale(0);
  board.Step();
  EXPECT_FLOAT_EQ(goingRight->Position().x, from - swing / 12);
  board.Step(3);
  EXPECT_FLOAT_EQ(goingRight->Position().x, from - swing / 12);
  EXPECT_TRUE(board.Reactions().IsRefreshing(false));
}

// The pieces trade places in the data before they move, but the one that arrives on a cell marked with its colour is
// taken only once it has been seen to arrive.
TEST(ShuffleAnimation, APieceThatLandsOnItsMarkedCellIsTakenAtTheEnd) {
  EliminateLevelCoverData marked = LevelCompiler::CompileMap("1 2 3\ndye 2 at a1\nspawner none\ntargets 6:99").cover;
  const std::string level = EliminateLevelCoverData::ToCoverString(marked);
  Board board({.prepareEngine =
                   [&](Eliminate& engine) { engine.SetLoadLevelABData([&](const std::string&) { return level; }); }},
              {"1"});
  EliminateGrid *left = board.Grid({0, 0}), *right = board.Grid({0, 1});
  EliminateItem *goingRight = left->GetMatchItem(), *goingLeft = right->GetMatchItem();
  ASSERT_EQ(board.Rows(), Board::Lines{"1 2 3"});
  board.Reactions().RefreshGrids({{left, right, goingRight}, {right, left, goingLeft}});
  board.Step(18);
  ASSERT_EQ(left->GetMatchItem(), goingLeft);
  EXPECT_FALSE(goingLeft->dying);

  // It is taken in the frame in which the pieces settle on their new cells.
  int frame = 18;
  for (; !goingLeft->dying && frame < 200; ++frame) {
    EXPECT_NE(goingLeft->Position().x, left->Position().x) << frame;
    board.Step();
  }
  EXPECT_EQ(goingLeft->Position().x, left->Position().x);
  EXPECT_EQ(goingRight->Position().x, right->Position().x);
}

}  // namespace
}  // namespace EliminateModule
